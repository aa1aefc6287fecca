#include "base/MessageText.h"

#include "base/Hex.h"

namespace {

// Enough of a path to recognise it by its start and its end.
constexpr std::size_t HeadBytes = 160;
constexpr std::size_t TailBytes = 60;

void Escape(std::string& shown, unsigned char byte) {
  switch (byte) {
    case '\t': shown += "\\t"; return;
    case '\n': shown += "\\n"; return;
    case '\r': shown += "\\r"; return;
    case '\f': shown += "\\f"; return;
    case '\v': shown += "\\v"; return;
    default: AppendHexEscape(shown, byte);
  }
}

bool Continues(std::string_view text, std::size_t at) {
  return at < text.size() && (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80;
}

#ifndef _WIN32
// The length of the printable UTF-8 character at text[at], or 0 for a byte
// that starts none: C1 controls (U+0080 to U+009F) and malformed sequences
// are no characters to show.
std::size_t PrintableCharacter(std::string_view text, std::size_t at) {
  const auto lead = static_cast<unsigned char>(text[at]);
  std::size_t length = lead >= 0xF0 && lead <= 0xF4 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC2 && lead < 0xE0 ? 2 : 0;
  if (lead >= 0xF5) length = 0;
  for (std::size_t k = 1; k < length; ++k)
    if (!Continues(text, at + k)) return 0;
  if (length == 2 && lead == 0xC2 && static_cast<unsigned char>(text[at + 1]) < 0xA0) return 0;
  if (length == 3) {
    const auto second = static_cast<unsigned char>(text[at + 1]);
    if ((lead == 0xE0 && second < 0xA0) || (lead == 0xED && second >= 0xA0)) return 0;  // overlong, surrogate
  }
  if (length == 4) {
    const auto second = static_cast<unsigned char>(text[at + 1]);
    if ((lead == 0xF0 && second < 0x90) || (lead == 0xF4 && second >= 0x90)) return 0;
  }
  return length;
}
#endif

void AppendShown(std::string& shown, std::string_view text) {
  for (std::size_t i = 0; i < text.size();) {
    const auto byte = static_cast<unsigned char>(text[i]);
    if (byte >= 0x20 && byte < 0x7F) {
      shown += text[i++];
      continue;
    }
#ifdef _WIN32
    // The system's code page: its bytes from 0x80 up are its letters.
    if (byte >= 0x80) {
      shown += text[i++];
      continue;
    }
#else
    if (const std::size_t length = byte >= 0x80 ? PrintableCharacter(text, i) : 0) {
      shown.append(text.substr(i, length));
      i += length;
      continue;
    }
#endif
    Escape(shown, byte);
    ++i;
  }
}

// A cut at at, moved back to the start of the character it falls in.
std::size_t CharacterStart(std::string_view text, std::size_t at) {
  for (int k = 0; k < 3 && at > 0 && Continues(text, at); ++k) --at;
  return at;
}

}  // namespace

std::string MessageText(std::string_view text) {
  std::string shown;
  if (text.size() <= HeadBytes + TailBytes + 32) {
    AppendShown(shown, text);
    return shown;
  }
  AppendShown(shown, text.substr(0, CharacterStart(text, HeadBytes)));
  shown += "...";
  AppendShown(shown, text.substr(CharacterStart(text, text.size() - TailBytes)));
  shown += " (" + std::to_string(text.size()) + " bytes)";
  return shown;
}
