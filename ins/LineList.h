#pragma once
// An ordered list of text lines, each of which may carry an owned object.
// Its text form is every line followed by CR LF; set from a text, it splits
// at CR LF, CR or LF and stops at a NUL character.

#include <algorithm>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

struct NoObject {};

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

inline void SplitLines(std::string_view text, std::vector<std::string>& into) {
  ForEachLine(text, [&](std::string_view line) { into.emplace_back(line); });
}

// True when a and b are equal ignoring the case of ASCII letters.
bool SameTextIgnoringCase(std::string_view a, std::string_view b);

template <class Object = NoObject>
class BasicLineList {
 public:
  int Count() const { return static_cast<int>(entries_.size()); }
  bool Empty() const { return entries_.empty(); }

  const std::string& operator[](int index) const { return At(index).text; }
  Object* Objects(int index) const { return At(index).object.get(); }

  void Add(std::string line) { entries_.push_back({std::move(line), nullptr}); }
  void AddObject(std::string line, std::unique_ptr<Object> object) {
    entries_.push_back({std::move(line), std::move(object)});
  }
  void Delete(int index) {
    At(index);
    entries_.erase(entries_.begin() + index);
  }
  void Clear() { entries_.clear(); }

  std::string Text() const {
    std::string text;
    AppendTextTo(text);
    return text;
  }

  // Adds the text form to the end of text.
  void AppendTextTo(std::string& text) const {
    std::size_t size = text.size();
    for (const Entry& entry : entries_) size += entry.text.size() + 2;
    text.reserve(size);
    for (const Entry& entry : entries_) {
      text += entry.text;
      text += "\r\n";
    }
  }

  void SetText(std::string_view text) {
    Clear();
    AppendText(text);
  }

  // Adds the lines of text at the end. The same as setting the list from its
  // own text form followed by text, as long as no line already in the list
  // holds a line break, which holds for every list that is only ever filled
  // through its text form.
  void AppendText(std::string_view text) {
    // Split first: text may be a view into this list's own lines.
    std::vector<std::string> lines;
    SplitLines(text, lines);
    for (std::string& line : lines) Add(std::move(line));
  }

  // Moves the lines of other to the end, leaving it empty: the same as
  // appending other's text form, so a line that holds a line break comes out
  // split there and a NUL character ends what is taken, but without copying
  // the lines that need neither.
  void AppendLines(BasicLineList&& other) {
    for (Entry& entry : other.entries_) {
      std::string& line = entry.text;
      if (std::none_of(line.begin(), line.end(), [](char c) { return c == '\r' || c == '\n' || c == '\0'; })) {
        Add(std::move(line));
      } else if (const std::size_t nul = line.find('\0'); nul != std::string::npos) {
        AppendText(std::string_view(line).substr(0, nul));
        break;
      } else {
        AppendText(line + "\r\n");
      }
    }
    other.Clear();
  }

  // The index of the first line equal to text, ignoring case, or -1.
  int IndexOf(std::string_view text) const {
    for (int i = 0; i < Count(); ++i)
      if (SameTextIgnoringCase(entries_[i].text, text)) return i;
    return -1;
  }

 private:
  struct Entry {
    std::string text;
    std::unique_ptr<Object> object;
  };

  const Entry& At(int index) const {
    if (index < 0 || index >= Count()) ThrowListIndexError(index);
    return entries_[index];
  }

  std::vector<Entry> entries_;
};

using LineList = BasicLineList<>;
