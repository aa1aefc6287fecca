#include "commands/Unscramble.h"

#include <gtest/gtest.h>

#include <set>

TEST(Unscramble, StoredTextsComeOutPlain) {
  EXPECT_EQ(Unscramble(StoredContactText), "Issue tracker");
  EXPECT_EQ(Unscramble(StoredCreditText), "The Bankscriber authors");
  EXPECT_EQ(Unscramble(StoredContactTarget), "https://bankscriber.example.org/issues");
  EXPECT_NE(std::string(StoredContactTarget), Unscramble(StoredContactTarget));
}

TEST(Unscramble, MapsEachPrintableCharacterToADistinctPrintableOne) {
  std::set<char> seen;
  for (char c = ' '; c <= '~'; ++c) {
    const std::string plain = Unscramble(std::string(1, c));
    ASSERT_EQ(plain.size(), 1u);
    EXPECT_GE(plain[0], ' ');
    EXPECT_LE(plain[0], '~');
    seen.insert(plain[0]);
  }
  EXPECT_EQ(seen.size(), 95u);
  EXPECT_EQ(Unscramble(""), "");
}
