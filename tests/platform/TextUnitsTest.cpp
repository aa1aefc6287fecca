// The digits and UTF-16 units every reader of settings, registry and JSON
// text takes through one helper.

#include <gtest/gtest.h>

#include "base/Hex.h"
#include "base/Utf16.h"

namespace {

TEST(HexDigitValue, TakesBothCasesAndNothingBesideThem) {
  const std::pair<char, int> cases[] = {{'0', 0}, {'9', 9}, {'a', 10}, {'f', 15}, {'A', 10}, {'F', 15},
                                        {'/', -1}, {':', -1}, {'@', -1}, {'G', -1}, {'`', -1}, {'g', -1},
                                        {' ', -1}, {'\0', -1}, {'\xB0', -1}};
  for (const auto& [digit, value] : cases) EXPECT_EQ(HexDigitValue(digit), value) << int(digit);
  std::string shown;
  for (const unsigned char byte : {0x00, 0x1B, 0x7F, 0xFF}) AppendHexEscape(shown, byte);
  EXPECT_EQ(shown, "\\x00\\x1B\\x7F\\xFF");
}

// A surrogate is decoded only as half of a pair; a unit after a surrogate
// that does not complete it stays the next one's.
TEST(DecodeUtf16, PairsGiveTheirCodePointAndLoneSurrogatesTheReplacement) {
  const struct {
    std::uint32_t unit;
    std::optional<std::uint32_t> next;
    std::uint32_t code;
    int units;
  } cases[] = {
      {0x0041, 0xDC00, 0x41, 1},       {0xD7FF, 0xDC00, 0xD7FF, 1},   {0xE000, std::nullopt, 0xE000, 1},
      {0xFFFF, std::nullopt, 0xFFFF, 1}, {0xD800, 0xDC00, 0x10000, 2}, {0xD83C, 0xDFB9, 0x1F3B9, 2},
      {0xDBFF, 0xDFFF, 0x10FFFF, 2},   {0xD800, std::nullopt, 0xFFFD, 1}, {0xD800, 0x0041, 0xFFFD, 1},
      {0xDBFF, 0xE000, 0xFFFD, 1},     {0xD800, 0xD800, 0xFFFD, 1},   {0xDC00, 0xDC00, 0xFFFD, 1},
      {0xDFFF, std::nullopt, 0xFFFD, 1},
  };
  for (const auto& c : cases) {
    const Utf16Code decoded = DecodeUtf16(c.unit, c.next);
    EXPECT_EQ(decoded.code, c.code) << std::hex << c.unit;
    EXPECT_EQ(decoded.units, c.units) << std::hex << c.unit;
  }
}

}  // namespace
