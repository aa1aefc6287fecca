/*
 * Turns arbitrary bytes into printable text for a message. MessageText takes the whole text or a
 * head and a tail, and AppendShown walks each piece, copying printable characters and passing
 * other bytes to Escape. Cuts are measured on the raw bytes, so escaping can make the result
 * longer than the limits.
 */
#include "base/MessageText.h"

#include "base/Hex.h"
#include "base/SystemText.h"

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

void AppendShown(std::string& shown, std::string_view text) {
  for (std::size_t i = 0; i < text.size();) {
    const auto byte = static_cast<unsigned char>(text[i]);
    if (byte >= 0x20 && byte < 0x7F) {
      shown += text[i++];
      continue;
    }
    if (const std::size_t length = byte >= 0x80 ? ShownCharacterLength(text, i) : 0) {
      shown.append(text.substr(i, length));
      i += length;
      continue;
    }
    Escape(shown, byte);
    ++i;
  }
}

// A cut at at, moved back to the start of the character it falls in.
std::size_t CharacterStart(std::string_view text, std::size_t at) {
  // A UTF-8 character has at most three continuation bytes, so three steps back reach its lead
  // byte.
  for (int k = 0; k < 3 && at > 0 && Continues(text, at); ++k) --at;
  return at;
}

}  // namespace

std::string MessageText(std::string_view text) {
  std::string shown;
  // The spare 32 bytes keep a cut from saving next to nothing: 252 bytes are shown whole, 253 are
  // cut.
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
