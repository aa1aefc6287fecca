/*
 * Reads the text in one pass: blanks are skipped, the prefix picks the base, and Digits adds up in
 * 64 bits, returning -1 for whatever StrToInt must throw on.
 */
#include "platform/IntegerText.h"

#include <string>

#include "base/Hex.h"

namespace {

int DigitValue(char c, int base) {
  const int value = HexDigitValue(c);
  return value < base ? value : -1;
}

// The digits as a number no greater than limit, or -1.
std::int64_t Digits(std::string_view digits, int base, std::int64_t limit) {
  if (digits.empty()) return -1;
  std::int64_t value = 0;
  for (char c : digits) {
    const int digit = DigitValue(c, base);
    if (digit < 0) return -1;
    value = value * base + digit;
    // Checked after every digit, so value never exceeds limit before the next multiplication and a
    // long run of digits cannot overflow.
    if (value > limit) return -1;
  }
  return value;
}

}  // namespace

std::int32_t StrToInt(std::string_view text) {
  std::string_view rest = text;
  while (!rest.empty() && rest.front() == ' ') rest.remove_prefix(1);
  std::size_t prefix = 0;
  if (!rest.empty() && (rest[0] == '$' || rest[0] == 'x' || rest[0] == 'X')) prefix = 1;
  else if (rest.size() > 1 && rest[0] == '0' && (rest[1] == 'x' || rest[1] == 'X')) prefix = 2;

  std::int64_t value = -1;
  if (prefix > 0) {
    // Hexadecimal takes all 32 bits: $FFFFFFFF is -1.
    value = Digits(rest.substr(prefix), 16, 0xFFFFFFFF);
    if (value >= 0) return static_cast<std::int32_t>(static_cast<std::uint32_t>(value));
  } else {
    // A sign is looked for only without a prefix, so "$-1" throws.
    const bool negative = !rest.empty() && rest[0] == '-';
    if (!rest.empty() && (rest[0] == '-' || rest[0] == '+')) rest.remove_prefix(1);
    // The negative limit is one greater: "-2147483648" passes, "2147483648" throws.
    value = Digits(rest, 10, negative ? 2147483648LL : 2147483647LL);
    if (value >= 0) return static_cast<std::int32_t>(negative ? -value : value);
  }
  throw EConvertError("'" + std::string(text) + "' is not a valid integer value");
}
