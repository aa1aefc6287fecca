#pragma once
// Hexadecimal digits: as settings and registry files spell numbers, bytes
// and characters, and as a message shows a byte it cannot show as it is.

#include <string>

// The value of a hexadecimal digit in either case, or -1 for any other
// character.
inline int HexDigitValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// The byte as "\x" and two upper-case digits.
inline void AppendHexEscape(std::string& out, unsigned char byte) {
  static constexpr char digits[] = "0123456789ABCDEF";
  out.append("\\x").append(1, digits[byte >> 4]).append(1, digits[byte & 15]);
}
