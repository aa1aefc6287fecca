#pragma once
// The number forms of the output: "%u" and "%.3u".

#include <cstdint>
#include <string>

// An unsigned decimal without leading zeros ("%u").
inline std::string Unsigned(std::uint32_t value) { return std::to_string(value); }

// A bank number as an unsigned decimal of at least three digits, zero-padded
// on the left ("%.3u"): 0 gives 000, 1000 gives 1000, -1 gives 4294967295.
inline std::string BankNumberText(std::int32_t number) {
  std::string digits = std::to_string(static_cast<std::uint32_t>(number));
  if (digits.size() < 3) digits.insert(0, 3 - digits.size(), '0');
  return digits;
}
