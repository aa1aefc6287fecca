#pragma once
// Reading UTF-16: a high surrogate (U+D800 to U+DBFF) followed by a low one
// (U+DC00 to U+DFFF) stands for one code point above U+FFFF.

#include <cstdint>
#include <optional>

inline bool IsHighSurrogate(std::uint32_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }

struct Utf16Code {
  std::uint32_t code = 0;
  int units = 1;  // 2 when the unit after the first was taken with it
};

// The code point that unit begins, next being the unit after it if there is
// one: a pair's code point, U+FFFD for a surrogate that is no half of a pair,
// else the unit itself.
inline Utf16Code DecodeUtf16(std::uint32_t unit, std::optional<std::uint32_t> next) {
  if (IsHighSurrogate(unit) && next && *next >= 0xDC00 && *next <= 0xDFFF) return {0x10000 + ((unit - 0xD800) << 10) + (*next - 0xDC00), 2};
  if (unit >= 0xD800 && unit <= 0xDFFF) return {0xFFFD, 1};
  return {unit, 1};
}
