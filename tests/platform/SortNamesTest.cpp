// Value names in text order, ignoring case.

#include <gtest/gtest.h>

#include "platform/SortNames.h"

namespace {

TEST(SortNames, TextOrderIgnoringCaseKeepsEqualNamesInPlace) {
  std::vector<std::string> names = {"B2", "b1", "B10", "a7", "B1", "A-3"};
  SortIgnoringCase(names);
  EXPECT_EQ(names, (std::vector<std::string>{"A-3", "a7", "b1", "B1", "B10", "B2"}));
}

#ifdef _WIN32
// Names are UTF-8: a letter with an accent sorts beside its plain letter in
// the user's locale (Linux's order is its locale's, C.UTF-8 in the tests).
TEST(SortNames, LettersOfAnyLanguageSortAsTheUserReadsThem) {
  std::vector<std::string> names = {"f", "\u00e9", "E", "\u00c4", "b"};
  SortIgnoringCase(names);
  EXPECT_EQ(names, (std::vector<std::string>{"\u00c4", "b", "E", "\u00e9", "f"}));
}

#endif

}  // namespace
