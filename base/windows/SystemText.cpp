#include "base/SystemText.h"

#include "base/Utf16.h"
#include "base/Utf8.h"
#include "base/windows/WindowsCalls.h"

// The system's code page: its bytes from 0x80 up are its letters.
std::size_t ShownCharacterLength(std::string_view /*text*/, std::size_t /*at*/) { return 1; }

std::string Utf8Text(std::wstring_view text) {
  std::string utf8;
  utf8.reserve(text.size());
  const auto unitAt = [text](std::size_t at) { return static_cast<std::uint32_t>(static_cast<std::uint16_t>(text[at])); };
  for (std::size_t i = 0; i < text.size();) {
    const Utf16Code code = DecodeUtf16(unitAt(i), i + 1 < text.size() ? std::optional(unitAt(i + 1)) : std::nullopt);
    AppendUtf8(utf8, code.code);
    i += static_cast<std::size_t>(code.units);
  }
  return utf8;
}
