#pragma once
// An ordered list of text lines.
// Its text form is every line followed by CR LF; set from a text, it splits
// at CR LF, CR or LF and stops at a NUL character.
//
// The lines live in their text form, in one buffer: adding a line appends
// it, handing a list over appends (or takes) its buffer, and the text form is
// the buffer itself. Where each line starts is recorded only when a line is
// asked for by index.

#include <algorithm>
#include <charconv>
#include <concepts>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

// Index errors name the index, as the user would see them.
void ThrowListIndexError(int index);

// Calls add with each line of text, split at CR LF, CR or LF and stopping at
// a NUL character. A terminator at the very end adds no empty line.
template <class Add>
void ForEachLine(std::string_view text, Add add) {
  const std::size_t end = std::min(text.find('\0'), text.size());
  // One pass over the bytes: find_first_of with a set of two would search the
  // set once for every byte of the text.
  const auto isBreak = [](char c) { return c == '\r' || c == '\n'; };
  std::size_t start = 0;
  while (start < end) {
    const auto stop =
        static_cast<std::size_t>(std::find_if(text.begin() + start, text.begin() + end, isBreak) - text.begin());
    add(text.substr(start, stop - start));
    const bool crlf = stop + 1 < end && text[stop] == '\r' && text[stop + 1] == '\n';
    start = stop + (crlf ? 2 : 1);
  }
}

// True when text holds no CR, LF or NUL: as a line, it reads back as itself.
inline bool IsPlainLine(std::string_view text) {
  return std::none_of(text.begin(), text.end(), [](char c) { return c == '\r' || c == '\n' || c == '\0'; });
}

class LineList {
 public:
  int Count() const { return count_; }
  bool Empty() const { return count_ == 0; }
  // No line holds a line break or NUL: the text form splits back into the lines.
  bool Plain() const { return plain_; }

  std::string_view operator[](int index) const {
    CheckIndex(index);
    const std::size_t start = Start(index);
    return Text().substr(start, Start(index + 1) - 2 - start);
  }

  // Adds one line made of the parts in turn: texts as they are, unsigned
  // numbers in decimal without leading zeros ("%u"). Signed numbers are
  // taken as their 32-bit unsigned value, as "%u" prints them. A line of
  // this list may be a part only when it is the one part.
  template <class... Parts>
  void Add(const Parts&... parts) {
    const std::size_t start = text_.size();
    (Append(parts), ...);
    EndLine(start);
  }
  void Delete(int index) {
    CheckIndex(index);
    const std::size_t start = Start(index), length = Start(index + 1) - start;
    text_.erase(start, length);
    starts_.erase(starts_.begin() + index);
    for (std::size_t i = index; i < starts_.size(); ++i) starts_[i] -= length;
    indexed_ -= length;
    --count_;
  }
  // Keeps the buffer for the lines to come.
  void Clear() {
    text_.clear();
    starts_.clear();
    count_ = 0;
    plain_ = true;
    indexed_ = 0;
  }

  // The text form: the list's own buffer.
  std::string_view Text() const { return text_; }

  void SetText(std::string_view text) {
    if (Holds(text)) return SetText(std::string(text));
    Clear();
    AppendText(text);
  }

  // Adds the lines of text at the end. The same as setting the list from its
  // own text form followed by text, as long as no line already in the list
  // holds a line break, which holds for every list that is only ever filled
  // through its text form.
  void AppendText(std::string_view text) {
    if (Holds(text)) return AppendText(std::string(text));
    text_.reserve(text_.size() + text.size() + 2);
    ForEachLine(text, [&](std::string_view line) { Add(line); });
  }

 private:
  template <std::integral Number>
    requires(!std::same_as<Number, char> && !std::same_as<Number, bool>)
  void Append(Number number) {
    char digits[10];
    text_.append(digits, std::to_chars(digits, digits + sizeof digits, static_cast<std::uint32_t>(number)).ptr);
  }
  void Append(std::string_view part) { text_.append(part); }

  // True when text lies in this list's own text, which an append may move.
  bool Holds(std::string_view text) const {
    return !text.empty() && std::less_equal<>()(text_.data(), text.data()) &&
           std::less<>()(text.data(), text_.data() + text_.size());
  }

  // Ends the line that starts at start. Where a line starts is found later
  // from the line feed before it; a line that holds a break itself is
  // recorded now.
  void EndLine(std::size_t start) {
    const bool plain = IsPlainLine(Text().substr(start));
    if (!plain) IndexUpTo(start);
    text_.append("\r\n");
    ++count_;
    if (!plain) {
      starts_.push_back(start);
      indexed_ = text_.size();
      plain_ = false;
    }
  }

  void CheckIndex(int index) const {
    if (index < 0 || index >= count_) ThrowListIndexError(index);
  }

  // Where line index starts; Start(Count()) is the end of the text.
  std::size_t Start(int index) const {
    if (index == count_) return text_.size();
    IndexUpTo(text_.size());
    return starts_[index];
  }

  // Records the starts of the lines before position end that are not
  // recorded yet. Those lines hold no line break, so each ends at its line feed.
  void IndexUpTo(std::size_t end) const {
    if (indexed_ < end) starts_.reserve(count_);
    for (; indexed_ < end; indexed_ = text_.find('\n', indexed_) + 1) starts_.push_back(indexed_);
  }


  std::string text_;
  int count_ = 0;
  // No line holds CR, LF or NUL: the text splits back into the same lines.
  bool plain_ = true;
  // Where each line starts, recorded up to the text position indexed_.
  mutable std::vector<std::size_t> starts_;
  mutable std::size_t indexed_ = 0;
};
