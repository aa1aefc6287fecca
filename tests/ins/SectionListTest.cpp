// A section list moved into blocks of its own size reads back as it was.

#include <gtest/gtest.h>

#include "ins/NameSections.h"

namespace {

// Every section as its name, then first-last=name of each entry.
std::string Listed(const SectionList& list) {
  std::string listed;
  for (std::size_t s = 0; s < list.Size(); ++s) {
    listed += "[" + std::string(list[s].Name()) + "]";
    for (const NameEntry& entry : list[s].Entries())
      listed += std::to_string(entry.first) + "-" + std::to_string(entry.last) + "=" +
                std::string(list[s].Text(entry)) + ";";
  }
  return listed;
}

}  // namespace

TEST(SectionList, FitKeepsEverySectionAndEntry) {
  for (const int sections : {0, 1, 3, 300}) {
    SectionList list;
    for (int s = 0; s < sections; ++s) {
      list.Open("Preset ", std::to_string(s));
      if (s % 3 == 0) continue;  // a section without entries
      for (int key = 0; key < 1 + s % 40; ++key) list.Add(key, key + s % 2, "Sample ", std::to_string(key));
    }
    const std::string before = Listed(list);
    list.Fit();
    EXPECT_EQ(Listed(list), before) << sections << " sections";
    if (sections > 0) {  // the fitted list still grows
      list.Add(127, 127, "after");
      const NameSectionView last = list[list.Size() - 1];
      EXPECT_EQ(last.Text(last.Entries().back()), "after");
    }
  }
}
