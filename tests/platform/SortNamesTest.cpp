// Value names in text order, ignoring case.

#include <gtest/gtest.h>

#include "platform/SortNames.h"

namespace {

TEST(SortNames, TextOrderIgnoringCaseKeepsEqualNamesInPlace) {
  std::vector<std::string> names = {"B2", "b1", "B10", "a7", "B1", "A-3"};
  SortIgnoringCase(names);
  EXPECT_EQ(names, (std::vector<std::string>{"A-3", "a7", "b1", "B1", "B10", "B2"}));
}

}  // namespace
