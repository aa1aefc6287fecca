/*
 * Turns the bytes of a registry file into a RegistryTree. The bytes are first brought to UTF-8 by
 * their byte order mark, then one Parser goes through the text line by line: the first non-empty
 * line fixes the syntax, key lines choose the node, and value lines set or delete values in it.
 * The syntax decides on escapes, deletions and the reading of text in hex(), so the header has to
 * come first. A malformed line ends the parsing with a RegistryFileError, and the tree built so
 * far goes with the parser.
 */
#include "registry/RegistryFile.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <optional>
#include <utility>
#include <vector>

#include "base/RegularFile.h"
#include "base/Hex.h"
#include "base/TextCase.h"
#include "base/Utf16.h"
#include "base/Utf8.h"

namespace {

// The two editor formats differ here only in how hex() text is decoded. Wine's has escapes, '#'
// lines and str() data of its own, and no deletion by '-'.
enum class Syntax { Regedit4, Regedit5, Wine };

// UTF-16LE to UTF-8; a lone surrogate becomes U+FFFD. False for an odd
// number of bytes.
bool Utf16ToUtf8(std::string_view bytes, std::string& text) {
  // Tested before any unit is read, since unitAt takes the byte after the given one without a
  // check.
  if (bytes.size() % 2 != 0) return false;
  const auto unitAt = [bytes](std::size_t at) {
    // The low byte comes first: 3D D8 gives 0xD83D. Without the casts a byte from 0x80 up would be
    // negative where char is signed and would set all the higher bits.
    return static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at]) | static_cast<unsigned char>(bytes[at + 1]) << 8);
  };
  for (std::size_t i = 0; i < bytes.size();) {
    const Utf16Code code = DecodeUtf16(unitAt(i), i + 3 < bytes.size() ? std::optional(unitAt(i + 2)) : std::nullopt);
    AppendUtf8(text, code.code);
    i += 2 * static_cast<std::size_t>(code.units);
  }
  return true;
}

std::string_view Trim(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  return text;
}

bool StartsWith(std::string_view text, std::string_view prefix) { return text.substr(0, prefix.size()) == prefix; }

// Good for one text: the line count, the tree and the current key run on from line to line, and
// Parse does not reset them.
class Parser {
 public:
  Parser(std::string fileName) : fileName_(std::move(fileName)), tree_(std::make_shared<RegistryTree>()) {}

  std::shared_ptr<const RegistryTree> Parse(std::string_view text);

 private:
  [[noreturn]] void Fail(const std::string& reason) const {
    throw RegistryFileError("Registry file '" + fileName_ + "', line " + std::to_string(line_) + ": " + reason);
  }

  void Header(std::string_view line);
  void KeyLine(std::string_view line);
  void ValueLine(std::string_view line);
  std::string QuotedText(std::string_view& text);
  std::uint32_t HexNumber(std::string_view text, const char* what);
  RegistryValue Data(std::string_view data);
  std::string HexBytes(std::string_view list);
  std::string StringBytes(std::uint32_t type, std::string bytes);

  std::string fileName_;
  std::shared_ptr<RegistryTree> tree_;
  Syntax syntax_ = Syntax::Regedit4;
  int line_ = 0;
  bool inKey_ = false;     // a key line has been seen
  bool keptKey_ = false;   // the current key lies below a root that is kept
  // The key that values are set in, found once for all its values.
  RegistryTree::Node* key_ = nullptr;
};

// The next line of text from start on, without its line end.
std::string_view NextLine(std::string_view text, std::size_t& start) {
  std::size_t end = text.find('\n', start);
  if (end == std::string_view::npos) end = text.size();
  std::string_view line = text.substr(start, end - start);
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  // Past the line feed, or one past the end for a last line without one, which is why Parse
  // compares start with the size. For "a\r\nb" start goes 0, 3, 5.
  start = end + 1;
  return line;
}

bool IsValueLine(std::string_view line) { return !line.empty() && (line.front() == '"' || line.front() == '@'); }

std::shared_ptr<const RegistryTree> Parser::Parse(std::string_view text) {
  bool headerSeen = false;
  std::size_t start = 0;
  while (start < text.size()) {
    ++line_;
    const int firstLine = line_;
    std::string logical(Trim(NextLine(text, start)));
    // Long data goes on over several lines, each but the last ending in a
    // backslash.
    // The pieces are appended in place, so that a long value costs its length.
    while (headerSeen && IsValueLine(logical) && logical.back() == '\\') {
      if (start >= text.size()) Fail("the file ends inside a continued line");
      ++line_;
      logical.pop_back();
      // Blanks before the backslash go as well, so hex:01, and a following 02 join to hex:01,02.
      // The line keeps at least its leading quote or @, so back() in the loop's condition has a
      // character to look at.
      logical.erase(Trim(logical).size());  // the start is trimmed already
      logical += Trim(NextLine(text, start));
    }
    // Messages name the line where the entry starts.
    const int lastLine = std::exchange(line_, firstLine);
    if (!headerSeen) {
      if (!logical.empty()) Header(logical);
      headerSeen = !logical.empty();
    } else if (IsValueLine(logical)) {
      ValueLine(logical);
    } else if (!logical.empty() && logical.front() == '[') {
      KeyLine(logical);
    } else if (!logical.empty() && logical.front() != ';' && !(syntax_ == Syntax::Wine && logical.front() == '#')) {
      Fail("expected a key in brackets or a value");
    }
    line_ = lastLine;
  }
  if (!headerSeen) {
    line_ = 1;
    Fail("the file is empty");
  }
  return tree_;
}

void Parser::Header(std::string_view line) {
  if (line == "REGEDIT4")
    syntax_ = Syntax::Regedit4;
  else if (line == "Windows Registry Editor Version 5.00")
    syntax_ = Syntax::Regedit5;
  else if (line == "WINE REGISTRY Version 2")
    syntax_ = Syntax::Wine;
  else
    Fail("expected \"REGEDIT4\", \"Windows Registry Editor Version 5.00\" or \"WINE REGISTRY Version 2\"");
}

void Parser::KeyLine(std::string_view line) {
  // The last bracket closes the key, so a name may hold one itself: [HKLM\a]b] is the key a]b.
  // What follows is passed over in Wine's files and refused, unless blank, in the others.
  const std::size_t close = line.rfind(']');
  if (close == std::string_view::npos) Fail("a key line needs its closing bracket");
  if (syntax_ != Syntax::Wine && !Trim(line.substr(close + 1)).empty()) Fail("text after the key's closing bracket");
  std::string_view path = line.substr(1, close - 1);
  const bool remove = syntax_ != Syntax::Wine && StartsWith(path, "-");
  if (remove) path.remove_prefix(1);
  std::string full;
  if (syntax_ == Syntax::Wine) {
    // Wine's keys lie below HKEY_LOCAL_MACHINE and are escaped as its text.
    std::string quoted = "\"" + std::string(path) + "\"";
    // Put in quotes, the path can go through QuotedText, which turns a doubled backslash into one.
    // A bare quote inside would end it early and leave a rest, which fails below.
    std::string_view rest = quoted;
    full = QuotedText(rest);
    if (!rest.empty()) Fail("a double quote in a key name must be escaped");
    keptKey_ = true;
  } else {
    const std::size_t slash = path.find('\\');
    const std::string root = UpperAscii(path.substr(0, slash));
    const std::string_view below = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    if (root == "HKEY_LOCAL_MACHINE" || root == "HKLM") {
      keptKey_ = true;
      full = below;
    } else if (root == "HKEY_CLASSES_ROOT" || root == "HKCR") {
      keptKey_ = true;
      full = "Software\\Classes" + (below.empty() ? std::string() : "\\" + std::string(below));
    } else if (root == "HKEY_CURRENT_USER" || root == "HKCU" || root == "HKEY_USERS" || root == "HKU" ||
               root == "HKEY_CURRENT_CONFIG" || root == "HKCC" || root == "HKEY_DYN_DATA") {
      // Values below these roots still go through Data, so a malformed one fails the file, but
      // nothing is stored.
      keptKey_ = false;
    } else {
      Fail("unknown root key '" + std::string(path.substr(0, slash)) + "'");
    }
  }
  if (keptKey_ && !KeyPathParts(full)) Fail("empty part in key path '" + std::string(path) + "'");
  inKey_ = true;
  key_ = nullptr;  // values below a removed key or another root are not set
  if (remove) {
    // The root key itself is not deleted. Deleting frees nodes, and this is the one place that
    // does so; key_ was cleared just above, so it can't point to a freed one.
    if (keptKey_ && !full.empty()) tree_->DeleteKey(full);
  } else if (keptKey_) {
    key_ = &tree_->CreateKey(full);
  }
}

void Parser::ValueLine(std::string_view line) {
  if (!inKey_) Fail("a value before the first key");
  std::string name;
  if (line.front() == '@') {
    line.remove_prefix(1);
  } else {
    name = QuotedText(line);
  }
  line = Trim(line);
  if (line.empty() || line.front() != '=') Fail("expected '=' after the value name");
  const std::string_view data = Trim(line.substr(1));
  // Wine's format has no deletion, so there a '-' goes on to Data, which refuses it.
  if (data == "-" && syntax_ != Syntax::Wine) {
    if (key_) key_->Delete(name);
    return;
  }
  // Read before key_ is looked at, so that data below a removed key or another root is checked
  // too.
  RegistryValue value = Data(data);
  if (key_) key_->Set(name, std::move(value));
}

// Takes a quoted text off the front of text and answers it unescaped.
std::string Parser::QuotedText(std::string_view& text) {
  if (text.empty() || text.front() != '"') Fail("expected a text in double quotes");
  std::string result;
  std::size_t i = 1;
  for (;;) {
    if (i >= text.size()) Fail("a text without its closing double quote");
    const char c = text[i++];
    if (c == '"') break;
    if (c != '\\') {
      result += c;
      continue;
    }
    // The text may break off right after a backslash, and the escaped character must not be read
    // past the end.
    if (i >= text.size()) Fail("a text without its closing double quote");
    const char e = text[i++];
    if (e == '\\' || e == '"') {
      result += e;
    } else if (e == 'n') {
      result += '\n';
    } else if (e == 'r') {
      result += '\r';
    } else if (e == '0' && syntax_ != Syntax::Wine) {
      result += '\0';
    } else if (syntax_ != Syntax::Wine) {
      // A path written with single backslashes, such as "C:\temp", ends here at \t instead of
      // being stored changed.
      Fail(std::string("unknown escape '\\") + e + "' (a backslash in text is written as \\\\)");
    } else if (e == 'x' && i < text.size() && HexDigitValue(text[i]) >= 0) {
      // Up to four digits, stopping at the first other character: \x20ac gives U+20AC, stored as
      // E2 82 AC. An x without a digit after it stands for itself, by the last branch.
      char32_t code = 0;
      for (int n = 0; n < 4 && i < text.size() && HexDigitValue(text[i]) >= 0; ++n) code = code * 16 + HexDigitValue(text[i++]);
      AppendUtf8(result, code);
    } else if (e >= '0' && e <= '7') {
      // Up to three octal digits: \101 gives 1 * 64 + 0 * 8 + 1 = 65, an A.
      char32_t code = static_cast<char32_t>(e - '0');
      for (int n = 0; n < 2 && i < text.size() && text[i] >= '0' && text[i] <= '7'; ++n)
        code = code * 8 + static_cast<char32_t>(text[i++] - '0');
      AppendUtf8(result, code);
    } else {
      // Letter and code stand at the same position in the two strings, so both must grow together.
      // A character not listed stands for itself.
      static const std::string_view letters = "abeftv", codes = "\a\b\x1b\f\t\v";
      const std::size_t at = letters.find(e);
      result += at == std::string_view::npos ? e : codes[at];
    }
  }
  text.remove_prefix(i);
  return result;
}

std::uint32_t Parser::HexNumber(std::string_view text, const char* what) {
  // Eight digits fill the 32 bits exactly, so the number can't overflow.
  if (text.empty() || text.size() > 8) Fail(std::string("expected 1 to 8 hexadecimal digits for ") + what);
  std::uint32_t number = 0;
  for (char c : text) {
    const int digit = HexDigitValue(c);
    if (digit < 0) Fail(std::string("expected 1 to 8 hexadecimal digits for ") + what);
    number = number * 16 + static_cast<std::uint32_t>(digit);
  }
  return number;
}

RegistryValue Parser::Data(std::string_view data) {
  if (StartsWith(data, "\"")) {
    std::string text = QuotedText(data);
    if (!Trim(data).empty()) Fail("text after the closing double quote");
    return {RegSz, text + '\0'};
  }
  if (syntax_ == Syntax::Wine && StartsWith(data, "str(")) {
    const std::size_t close = data.find("):");
    if (close == std::string_view::npos) Fail("expected str(type):\"text\"");
    const std::uint32_t type = HexNumber(data.substr(4, close - 4), "the value type");
    data.remove_prefix(close + 2);
    std::string text = QuotedText(data);
    if (!Trim(data).empty()) Fail("text after the closing double quote");
    return {type, text + '\0'};
  }
  if (StartsWith(data, "dword:")) {
    const std::uint32_t number = HexNumber(data.substr(6), "a dword");
    std::string bytes;
    // Low byte first, whatever the machine's order: dword:00000102 gives 02 01 00 00.
    for (int shift = 0; shift < 32; shift += 8) bytes += static_cast<char>((number >> shift) & 0xFF);
    return {RegDword, bytes};
  }
  if (StartsWith(data, "hex:")) return {RegBinary, HexBytes(data.substr(4))};
  if (StartsWith(data, "hex(")) {
    const std::size_t close = data.find("):");
    if (close == std::string_view::npos) Fail("expected hex(type):");
    const std::uint32_t type = HexNumber(data.substr(4, close - 4), "the value type");
    return {type, StringBytes(type, HexBytes(data.substr(close + 2)))};
  }
  Fail("unknown value data (expected \"text\", dword:, hex: or hex(type):)");
}

std::string Parser::HexBytes(std::string_view list) {
  std::string bytes;
  list = Trim(list);
  while (!list.empty()) {
    const std::size_t comma = list.find(',');
    const std::string_view item = Trim(list.substr(0, comma));
    // With at most two characters, the first and the last are all of them. An empty item, as in
    // 01,,02, fails, while a comma at the end of the list is accepted because the loop stops on an
    // empty rest.
    if (item.empty() || item.size() > 2 || HexDigitValue(item.front()) < 0 || HexDigitValue(item.back()) < 0)
      Fail("expected bytes as two hexadecimal digits separated by commas");
    int byte = 0;
    for (char c : item) byte = byte * 16 + HexDigitValue(c);
    bytes += static_cast<char>(byte);
    if (comma == std::string_view::npos) break;
    list = Trim(list.substr(comma + 1));
  }
  return bytes;
}

// Text held as bytes: the registry editor's version 5 and Wine write it in
// UTF-16, REGEDIT4 in the program's own character set.
std::string Parser::StringBytes(std::uint32_t type, std::string bytes) {
  if (syntax_ == Syntax::Regedit4 || (type != RegSz && type != RegExpandSz && type != RegMultiSz)) return bytes;
  std::string text;
  // Unlike quoted text, these bytes get no NUL added: hex(2):41,00,00,00 gives an A and the NUL
  // that the data holds.
  if (!Utf16ToUtf8(bytes, text)) Fail("text in hex() needs an even number of bytes");
  return text;
}

}  // namespace

std::shared_ptr<const RegistryTree> ParseRegistryFile(std::string_view bytes, const std::string& fileName) {
  std::string text;
  if (StartsWith(bytes, "\xFF\xFE")) {
    if (!Utf16ToUtf8(bytes.substr(2), text))
      throw RegistryFileError("Registry file '" + fileName + "': odd number of bytes in UTF-16 text");
  } else {
    // A mark left in place would keep the first line from matching a header.
    text = StartsWith(bytes, "\xEF\xBB\xBF") ? bytes.substr(3) : bytes;
  }
  return Parser(fileName).Parse(text);
}

namespace {

// The whole file, which must be a regular one of at most
// MaxRegistryFileSize bytes: a device or FIFO could give bytes without end.
std::string ReadWholeFile(const std::string& path) {
  RegularFileBytes file = ReadRegularFile(path, MaxRegistryFileSize);
  switch (file.failure) {
    case FileFailure::None:
      return std::move(file.bytes);
    case FileFailure::NotRegular:
      file.reason = "not a regular file";
      break;
    case FileFailure::TooLarge:
      file.reason = "larger than " + std::to_string(MaxRegistryFileSize >> 20) + " MB";
      break;
    default:
      break;
  }
  throw RegistryFileError("Can't read registry file '" + path + "': " + file.reason);
}

}  // namespace

std::shared_ptr<const RegistryTree> ReadRegistryFile(const std::string& path) {
  return ParseRegistryFile(ReadWholeFile(path), path);
}
