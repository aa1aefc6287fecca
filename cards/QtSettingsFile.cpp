/*
 * Turns the text of a Qt INI file into a map from full key names to value texts. ParseQtIni has
 * LogicalLines join continued lines, then takes them in order and remembers the current group,
 * which prefixes the keys that follow it. Names go through QtIniKeyName, which undoes the percent
 * codes. Values go through QtIniValueText, where Entries splits and unescapes them before
 * QtStoredText resolves the "@" forms. A malformed line throws QtIniError, so a caller gets the
 * whole map or none.
 */
#include "cards/QtSettingsFile.h"

#include <cstdint>
#include <vector>

#include "base/Hex.h"
#include "base/MessageText.h"
#include "base/Utf8.h"

namespace {

// Qt turns what is no Unicode scalar value into the replacement character.
void AppendScalar(std::string& out, std::uint32_t code) {
  AppendUtf8(out, code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF) ? 0xFFFD : code);
}

// Reads up to maxDigits digits of the base at text[i]; i moves past them.
std::uint32_t Digits(std::string_view text, std::size_t& i, int base, int maxDigits) {
  std::uint32_t code = 0;
  for (int n = 0; n < maxDigits && i < text.size(); ++n, ++i) {
    const int digit = HexDigitValue(text[i]);
    if (digit < 0 || digit >= base) break;
    // code is at most 0x110000 before this step, so even times 16 plus 15 it fits in 32 bits.
    code = code * static_cast<std::uint32_t>(base) + static_cast<std::uint32_t>(digit);
    if (code > 0x10FFFF) code = 0x110000;  // stays out of range however long the run
  }
  return code;
}

char SimpleEscape(char c) {
  switch (c) {
    case 'a': return '\a';
    case 'b': return '\b';
    case 'f': return '\f';
    case 'n': return '\n';
    case 'r': return '\r';
    case 't': return '\t';
    case 'v': return '\v';
    default: return c;  // \" \' \? \\ and any other character stand for themselves
  }
}

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// The entries of a value, split at commas outside quotes.
std::vector<std::string> Entries(std::string_view raw) {
  // Starting with one empty entry makes an empty value a single empty text, not a list of none.
  std::vector<std::string> entries(1);
  std::string* entry = &entries.back();
  std::size_t unquotedEnd = 0;  // blanks after unquoted text are dropped
  bool quoted = false;
  std::size_t i = 0;
  while (i < raw.size() && IsBlank(raw[i])) ++i;
  while (i < raw.size()) {
    const char c = raw[i++];
    if (c == '"') {
      quoted = !quoted;
      // Both the opening and the closing quote move the mark, so blanks inside quotes survive the
      // resize while blanks after the closing quote are cut.
      unquotedEnd = entry->size();
    } else if (c == '\\' && i < raw.size()) {
      // The character after the backslash is already consumed here. An octal escape therefore
      // steps i back to count it as the first digit: \101 gives 65, "A". A hexadecimal one starts
      // after the x and has no length limit, so \x41B is the single code 0x41B.
      const char e = raw[i++];
      if (e == 'x') AppendScalar(*entry, Digits(raw, i, 16, INT32_MAX));  // Qt reads every hex digit that follows
      else if (e >= '0' && e <= '7') AppendScalar(*entry, Digits(raw, --i, 8, 3));
      else *entry += SimpleEscape(e);
      unquotedEnd = entry->size();
    } else if (!quoted && c == ';') {
      break;
    } else if (!quoted && c == ',') {
      entry->resize(unquotedEnd);
      entries.emplace_back();
      entry = &entries.back();
      unquotedEnd = 0;
      while (i < raw.size() && IsBlank(raw[i])) ++i;
    } else {
      *entry += c;
      // Blanks are appended at once but move the mark only when quoted. In "a b" followed by two
      // blanks the mark ends at 3, which keeps the inner blank and drops the last two.
      if (quoted || !IsBlank(c)) unquotedEnd = entry->size();
    }
  }
  entry->resize(unquotedEnd);
  return entries;
}

struct Line {
  std::string text;
  int number;
};

// The file's logical lines: a backslash at a line's end joins the next line.
std::vector<Line> LogicalLines(std::string_view text) {
  std::vector<Line> lines;
  int number = 0;
  std::string joined;
  int first = 0;
  while (!text.empty()) {
    const std::size_t end = text.find_first_of("\r\n");
    std::string_view line = text.substr(0, end);
    ++number;
    if (end == std::string_view::npos) text = {};
    else text.remove_prefix(end + (text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n' ? 2 : 1));
    // first stays put while joined holds text, so a message about a joined line gives the number
    // of the physical line where that text began.
    if (joined.empty()) first = number;
    // A backslash with nothing after its line is kept as a character. Since text is not empty when
    // the loop continues, another round follows and the joined text is not lost.
    if (!line.empty() && line.back() == '\\' && !text.empty()) {
      joined.append(line.substr(0, line.size() - 1));
      continue;
    }
    joined.append(line);
    lines.push_back({std::move(joined), first});
    // A moved-from string has no specified content, and the test for an empty joined above needs a
    // truly empty one.
    joined.clear();
  }
  return lines;
}

std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
}

}  // namespace

std::optional<std::string> QtIniValues::Text(const std::string& key) const {
  const auto found = values_.find(key);
  if (found == values_.end()) return std::nullopt;
  return found->second;
}

std::string QtIniKeyName(std::string_view raw) {
  std::string name;
  std::uint32_t highSurrogate = 0;
  for (std::size_t i = 0; i < raw.size();) {
    const char c = raw[i];
    std::uint32_t code = 0;
    bool isCode = false;
    // The code needs six characters, "%U" and four hexadecimal digits. With fewer digits isCode
    // stays false, and the "%" is kept as an ordinary character.
    if (c == '%' && i + 5 < raw.size() && raw[i + 1] == 'U') {
      std::size_t at = i + 2;
      code = Digits(raw, at, 16, 4);
      isCode = at == i + 6;
      if (isCode) i = at;
    } else if (c == '%' && i + 2 < raw.size() && HexDigitValue(raw[i + 1]) >= 0 && HexDigitValue(raw[i + 2]) >= 0) {
      code = static_cast<std::uint32_t>(HexDigitValue(raw[i + 1]) * 16 + HexDigitValue(raw[i + 2]));
      isCode = true;
      i += 3;
    }
    if (!isCode) {
      // This applies to a backslash written plainly. One encoded as %5C takes the path below and
      // stays a backslash in the name.
      name += c == '\\' ? '/' : c;
      ++i;
      continue;
    }
    if (code >= 0xD800 && code <= 0xDBFF) {
      highSurrogate = code;
      continue;
    }
    // Characters above 0xFFFF are written as two codes. For %UD83C%UDFB5 this adds 0x10000, 0x3C
    // shifted to 0xF000, and 0x3B5, giving 0x1F3B5. A low half with no high half before it goes on
    // unchanged and becomes the replacement character.
    if (code >= 0xDC00 && code <= 0xDFFF && highSurrogate) code = 0x10000 + ((highSurrogate - 0xD800) << 10) + (code - 0xDC00);
    highSurrogate = 0;
    AppendScalar(name, code);
  }
  return name;
}

std::string QtIniValueText(std::string_view raw) {
  const std::vector<std::string> entries = Entries(raw);
  return entries.size() == 1 ? QtStoredText(entries.front()) : std::string();
}

std::string QtStoredText(const std::string& value) {
  if (!value.starts_with('@')) return value;
  if (value.starts_with("@@")) return value.substr(1);
  // 8 is the length of "@String(", and 9 adds the closing parenthesis: "@String(abc)" has 12
  // characters and yields the 3 from position 8. The next line does the same with 11 and 12.
  if (value.starts_with("@String(") && value.ends_with(')')) return value.substr(8, value.size() - 9);
  if (value.starts_with("@ByteArray(") && value.ends_with(')')) return value.substr(11, value.size() - 12);
  return {};  // a variant of another type, or an invalid one
}

QtIniValues ParseQtIni(std::string_view text, const std::string& fileName) {
  // A UTF-8 byte order mark left in place would hide a "[" or ";" at the start of the first line.
  if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
  QtIniValues values;
  std::string group;
  for (const Line& line : LogicalLines(text)) {
    const std::string_view content = Trimmed(line.text);
    if (content.empty() || content.front() == ';' || content.front() == '#') continue;
    auto malformed = [&](const char* why) {
      return QtIniError(MessageText(fileName) + ", line " + std::to_string(line.number) + ": " + why);
    };
    if (content.front() == '[') {
      const std::size_t close = content.find(']');
      if (close == std::string_view::npos) throw malformed("a group name without its closing ']'");
      group = QtIniKeyName(content.substr(1, close - 1));
      if (group == "General") group.clear();
      continue;
    }
    // The first "=" divides the line, so a value may contain more of them.
    const std::size_t equals = content.find('=');
    if (equals == std::string_view::npos) throw malformed("a line that is neither a group nor a key=value");
    const std::string key = QtIniKeyName(Trimmed(content.substr(0, equals)));
    // A key that occurs twice keeps its last value. Under [Engine], the key
    // Qsynth2\SoundFonts\SoundFont1 is stored as "Engine/Qsynth2/SoundFonts/SoundFont1".
    values.Set(group.empty() ? key : group + "/" + key, QtIniValueText(content.substr(equals + 1)));
  }
  return values;
}
