// The case-folding hash that name sections meet under.

#include <gtest/gtest.h>

#include <string>

#include "ins/FoldedHash.h"

namespace {

bool IsLetter(unsigned char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// Every byte value at every place of a word and of the tail: a byte and its
// other case (the 0x20 bit flipped) hash alike exactly when both are ASCII
// letters.
TEST(FoldedHash, TextsHashAlikeExactlyWhenTheyDifferOnlyInTheCaseOfLetters) {
  for (int byte = 0; byte < 256; ++byte)
    for (std::size_t at = 0; at < 19; ++at) {
      std::string text(19, '#'), other = text;
      text[at] = static_cast<char>(byte);
      other[at] = static_cast<char>(byte ^ 0x20);
      const bool letters = IsLetter(static_cast<unsigned char>(byte));
      EXPECT_EQ(FoldedHash(text) == FoldedHash(other), letters) << "byte " << byte << " at " << at;
    }
}

TEST(FoldedHash, TellsTextsByTheirLengthAndGoesOnFromAnEarlierHash) {
  EXPECT_NE(FoldedHash("a"), FoldedHash(std::string("a\0", 2)));
  EXPECT_NE(FoldedHash(""), FoldedHash(std::string(8, '\0')));
  EXPECT_NE(FoldedHash("body", FoldedHash("one")), FoldedHash("body", FoldedHash("two")));
  EXPECT_EQ(FoldedHash("Body", FoldedHash("One")), FoldedHash("bODY", FoldedHash("oNE")));
}

}  // namespace
