#pragma once
// The number form of bank numbers in the output: "%.3u".

#include <cstdint>
#include <string>

// A bank number as an unsigned decimal of at least three digits, zero-padded
// on the left ("%.3u"): 0 gives 000, 1000 gives 1000, -1 gives 4294967295.
inline std::string BankNumberText(std::int32_t number) {
  std::string digits = std::to_string(static_cast<std::uint32_t>(number));
  if (digits.size() < 3) digits.insert(0, 3 - digits.size(), '0');
  return digits;
}
