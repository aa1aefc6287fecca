/*
 * Turns names of unknown encoding into clean UTF-8, or into UTF-8 escaped for XML.
 * ForEachCharacter decodes one character at a time, trying UTF-8 first and Windows-1252 for a byte
 * that fails, drops what Written refuses and hands the rest to the caller's append. WrittenName
 * skips all this for printable ASCII.
 */
#include "ins/ForeignText.h"

#include <cstdint>

#include "base/Utf8.h"

namespace {

// The characters of Windows-1252's bytes 0x80 to 0x9F; zero where it has none.
constexpr char16_t Cp1252High[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

// Byte 0x80 gives U+20AC and 0xE9 stays U+00E9; 0x81 gives 0, which Written then drops.
std::uint32_t FromCp1252(std::uint8_t byte) { return byte >= 0x80 && byte < 0xA0 ? Cp1252High[byte - 0x80] : byte; }

// The length of a valid UTF-8 sequence at text[at] and its code point, or 0:
// overlong forms, surrogates and code points above U+10FFFF are not valid.
std::size_t Utf8Sequence(std::string_view text, std::size_t at, std::uint32_t& code) {
  const auto byte = [&](std::size_t i) { return static_cast<std::uint8_t>(text[at + i]); };
  const std::uint8_t lead = byte(0);
  const std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 0;
  // The length check comes before the loop, which would otherwise read past the end of a name cut
  // off inside a sequence.
  if (length == 0 || lead > 0xF4 || at + length > text.size()) return 0;
  // Keeps the lead byte's payload bits. For C3 A9 the mask is 0x1F, which leaves 3, and the loop
  // makes it 3 << 6 | 0x29 = 0xE9.
  code = lead & (0x7F >> length);
  for (std::size_t i = 1; i < length; ++i) {
    if ((byte(i) & 0xC0) != 0x80) return 0;
    code = code << 6 | (byte(i) & 0x3F);
  }
  // The least code point each length may carry: C0 80 decodes to 0, below 0x80, and is refused as
  // overlong.
  constexpr std::uint32_t Least[] = {0, 0, 0x80, 0x800, 0x10000};
  if (code < Least[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return 0;
  return length;
}

// Control characters, and the two that XML allows nowhere.
bool Written(std::uint32_t code) {
  return code >= 0x20 && code != 0x7F && !(code >= 0x80 && code < 0xA0) && code != 0xFFFE && code != 0xFFFF;
}

template <class Append>
void ForEachCharacter(std::string_view name, Append append) {
  for (std::size_t at = 0; at < name.size();) {
    std::uint32_t code = 0;
    std::size_t length = static_cast<std::uint8_t>(name[at]) < 0x80 ? 1 : Utf8Sequence(name, at, code);
    if (length == 1) code = static_cast<std::uint8_t>(name[at]);
    if (length == 0) {
      code = FromCp1252(static_cast<std::uint8_t>(name[at]));
      // Only the one byte is used up, so the next byte gets its own chance to start a sequence.
      length = 1;
    }
    if (Written(code)) append(code);
    at += length;
  }
}

}  // namespace

std::string Utf8Name(std::string_view name) {
  std::string out;
  out.reserve(name.size());
  ForEachCharacter(name, [&](std::uint32_t code) { AppendUtf8(out, code); });
  return out;
}

std::string XmlName(std::string_view name) {
  std::string out;
  out.reserve(name.size());
  ForEachCharacter(name, [&](std::uint32_t code) {
    switch (code) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      case '\'': out += "&apos;"; break;
      default: AppendUtf8(out, code);
    }
  });
  return out;
}

// For printable ASCII the view stays on the caller's text, which must then outlive this object.
WrittenName::WrittenName(std::string_view name) : view_(name) {
  for (const char c : name) {
    if (static_cast<std::uint8_t>(c) < 0x20 || static_cast<std::uint8_t>(c) >= 0x7F) {
      converted_ = Utf8Name(name);
      view_ = converted_;
      return;
    }
  }
}
