#pragma once
// Text to a signed 32-bit integer, as user bank numbers are written in the
// registry: blanks first, then a decimal with an optional sign, or a
// hexadecimal after "$", "x", "X", "0x" or "0X". Nothing may follow.

#include <cstdint>
#include <stdexcept>
#include <string_view>

class EConvertError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Throws EConvertError "'text' is not a valid integer value".
std::int32_t StrToInt(std::string_view text);
