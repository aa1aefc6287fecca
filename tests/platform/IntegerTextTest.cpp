// Text to a signed 32-bit integer, as user bank numbers are written.

#include <gtest/gtest.h>

#include <climits>

#include "platform/IntegerText.h"

namespace {

// Checks StrToInt against accepted texts with their numbers and against texts it must refuse with
// EConvertError. Leading spaces are allowed, trailing ones are not, and a sign goes only with
// decimal digits.
TEST(IntegerText, AcceptsDecimalAndHexadecimalForms) {
  // Hexadecimal is read as a 32-bit pattern, so $80000000 is INT_MIN while decimal 2147483648 is
  // refused; leading zeros don't count towards its width.
  const std::pair<const char*, std::int32_t> cases[] = {
      {"0", 0},           {"007", 7},          {"  42", 42},        {"+7", 7},
      {"-1", -1},         {"2147483647", INT_MAX}, {"-2147483648", INT_MIN},
      {"$FF", 255},       {"xff", 255},        {"X10", 16},         {"0x7fffffff", INT_MAX},
      {"0XFFFFFFFF", -1}, {"$80000000", INT_MIN}, {"$000000000FF", 255}, {" $a", 10},
  };
  for (const auto& [text, number] : cases) {
    try {
      EXPECT_EQ(StrToInt(text), number) << text;
    } catch (const EConvertError& e) {
      ADD_FAILURE() << text << ": " << e.what();
    }
  }
}

TEST(IntegerText, RejectsEverythingElseNamingTheText) {
  for (const char* text : {"", " ", "12 ", "1 2", "2147483648", "-2147483649", "99999999999999999999", "$", "0x",
                           "x", "$100000000", "-$1", "+0x1", "+-1", "- 1", "1.5", "12a", "0x-1", "$ 1", "\t1"}) {
    try {
      StrToInt(text);
      // Reached only when nothing was thrown.
      ADD_FAILURE() << "'" << text << "' was accepted";
    } catch (const EConvertError& e) {
      EXPECT_EQ(e.what(), "'" + std::string(text) + "' is not a valid integer value");
    }
  }
}

}  // namespace
