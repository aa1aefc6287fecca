#include "commands/Unscramble.h"

#include <gtest/gtest.h>

#include <set>

// The stored texts are not readable as kept, and come out as what the About
// box shows and opens: printable text, and a web address.
TEST(Unscramble, StoredTextsAreHiddenAndComeOutPrintable) {
  for (const char* stored : {StoredContactText, StoredCreditText, StoredContactTarget}) {
    const std::string plain = Unscramble(stored);
    EXPECT_EQ(plain.size(), std::string(stored).size());
    EXPECT_EQ(plain.find(stored), std::string::npos) << plain;
    for (char c : plain) EXPECT_TRUE(c >= ' ' && c <= '~') << plain;
  }
  const std::string target = Unscramble(StoredContactTarget);
  EXPECT_TRUE(target.starts_with("https://")) << target;
  EXPECT_EQ(target.find(' '), std::string::npos) << target;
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
