/*
 * Converts between the program's UTF-8, the UTF-16 of the wide calls and the ANSI code page. UTF-8
 * is decoded here by hand, one code point at a time, so that malformed bytes are noticed and can
 * be treated as code page text. AnsiText refuses what it cannot spell exactly, while
 * SpellForCodePageReaders puts "?" there and goes on.
 */
#include "platform/windows/SystemText.h"

#include "platform/CodePageText.h"

#include <cstdint>
#include <optional>

namespace {

// The code point of the UTF-8 sequence at text[at], and its length; nothing
// when the bytes there are no well-formed UTF-8.
std::optional<std::uint32_t> NextCode(std::string_view text, std::size_t& at) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char lead = byte(at);
  if (lead < 0x80) {
    ++at;
    return lead;
  }
  // Leads from 0x80 to 0xC1 get length 0: they are continuation bytes or could only begin an
  // overlong form.
  const std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC2 ? 2 : 0;
  if (length == 0 || lead > 0xF4 || at + length > text.size()) return std::nullopt;
  // The mask keeps the lead's payload bits: 0x1F for two bytes, 0x0F for three, 0x07 for four. C5
  // 82 gives 5, then 5 * 64 + 2 = 0x142.
  std::uint32_t code = lead & (0x7F >> length);
  for (std::size_t i = 1; i < length; ++i) {
    if ((byte(at + i) & 0xC0) != 0x80) return std::nullopt;
    code = (code << 6) | (byte(at + i) & 0x3F);
  }
  // The least code that needs each length, indexed by the length: E0 80 80 decodes to 0, below
  // 0x800, and is refused. Surrogates are refused too. The position moves only on success, so a
  // caller can still deal with the lead byte itself.
  static constexpr std::uint32_t Least[] = {0, 0, 0x80, 0x800, 0x10000};
  if (code < Least[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return std::nullopt;
  at += length;
  return code;
}

std::wstring WideFromCodePage(UINT codePage, std::string_view text) {
  if (text.empty()) return {};
  const int size = static_cast<int>(text.size());
  // The first call only counts the UTF-16 units; the second fills the string made to that size.
  const int length = MultiByteToWideChar(codePage, 0, text.data(), size, nullptr, 0);
  std::wstring wide(static_cast<std::size_t>(length), L'\0');
  if (length > 0) MultiByteToWideChar(codePage, 0, text.data(), size, wide.data(), length);
  return wide;
}

}  // namespace

std::wstring WideText(std::string_view text) {
  std::wstring wide;
  wide.reserve(text.size());
  for (std::size_t at = 0; at < text.size();) {
    const std::optional<std::uint32_t> code = NextCode(text, at);
    // One malformed sequence makes the whole text code page text; what was decoded before it is
    // thrown away.
    if (!code) return WideFromCodePage(CP_ACP, text);
    if (*code < 0x10000) {
      wide += static_cast<wchar_t>(*code);
    } else {
      // Above 0xFFFF a surrogate pair is needed: U+1F600 leaves 0xF600, which gives D83D and DE00.
      wide += static_cast<wchar_t>(0xD800 + ((*code - 0x10000) >> 10));
      wide += static_cast<wchar_t>(0xDC00 + ((*code - 0x10000) & 0x3FF));
    }
  }
  return wide;
}

std::string Utf8FromAnsi(std::string_view text) { return Utf8Text(WideFromCodePage(CP_ACP, text)); }

std::optional<std::string> AnsiText(std::string_view text) {
  // Windows set to use UTF-8 for its code page takes the text as it is.
  if (GetACP() == CP_UTF8) return Utf8Text(WideText(text));
  const std::wstring wide = WideText(text);
  if (wide.empty()) return std::string();
  const int size = static_cast<int>(wide.size());
  BOOL unspelled = FALSE;
  const int length = WideCharToMultiByte(CP_ACP, 0, wide.data(), size, nullptr, 0, nullptr, &unspelled);
  if (length <= 0 || unspelled) return std::nullopt;
  std::string ansi(static_cast<std::size_t>(length), '\0');
  WideCharToMultiByte(CP_ACP, 0, wide.data(), size, ansi.data(), length, nullptr, &unspelled);
  // A best fit ("l" for "\u0142") would name another file: only a spelling
  // that reads back as the same letters is one.
  if (unspelled || WideFromCodePage(CP_ACP, ansi) != wide) return std::nullopt;
  return ansi;
}

std::string UnspelledNameReason() {
  return "The name has letters that this Windows cannot spell in its code page (" + std::to_string(GetACP()) +
         "): rename the file or folder with letters of that code page";
}

// Rewrites the text in place. The write position never passes the read position, because no
// character may put out more bytes than it took in.
void SpellForCodePageReaders(std::string& text) {
  if (GetACP() == CP_UTF8) return;  // Windows set to use UTF-8 for its code page
  std::size_t at = 0;
  while (at < text.size() && static_cast<unsigned char>(text[at]) < 0x80) ++at;
  std::size_t out = at;
  while (at < text.size()) {
    const std::size_t start = at;
    // ASCII bytes and malformed ones both come out as no code and are copied unchanged, one byte
    // at a time.
    const std::optional<std::uint32_t> code = static_cast<unsigned char>(text[at]) < 0x80 ? std::nullopt
                                                                                          : NextCode(text, at);
    if (!code) {
      text[out++] = text[at++];
      continue;
    }
    wchar_t wide[2];
    int units = 1;
    if (*code < 0x10000) {
      wide[0] = static_cast<wchar_t>(*code);
    } else {
      wide[0] = static_cast<wchar_t>(0xD800 + ((*code - 0x10000) >> 10));
      wide[1] = static_cast<wchar_t>(0xDC00 + ((*code - 0x10000) & 0x3FF));
      units = 2;
    }
    char spelled[8];
    const int length = WideCharToMultiByte(CP_ACP, 0, wide, units, spelled, sizeof spelled, "?", nullptr);
    // A spelling longer than its UTF-8 source would overwrite bytes not yet read, so it becomes
    // "?" like one that fails.
    if (length <= 0 || static_cast<std::size_t>(length) > at - start) {
      text[out++] = '?';
    } else {
      for (int i = 0; i < length; ++i) text[out++] = spelled[i];
    }
  }
  text.resize(out);
}
