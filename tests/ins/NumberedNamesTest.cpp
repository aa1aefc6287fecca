// Names that must stand once get " #2", " #3", ... where they are hardest:
// real names that look like numbered ones, letter case, four and more
// sections of one name, and the same banks read again.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>
#include <set>

#include "base/TextCase.h"
#include "ins/LineList.h"
#include "ins/SectionTable.h"
#include "ins/UniqueNames.h"

namespace {

using Strings = std::vector<std::string>;

// A section with one entry, whose text stands for its whole content.
struct Section {
  std::string name, content;
};
using Bank = std::vector<Section>;

SectionList ListOf(const Bank& bank) {
  SectionList list;
  for (const Section& section : bank) {
    list.Open(section.name);
    list.Add(0, 0, section.content);
  }
  return list;
}

// name itself, or name with a numbered suffix.
bool NumberedFrom(const std::string& standing, const std::string& name) {
  const std::string folded = UpperAscii(standing), given = UpperAscii(name);
  if (folded == given) return true;
  if (folded.size() < given.size() + 3 || folded.compare(0, given.size() + 2, given + " #") != 0) return false;
  const std::string number = folded.substr(given.size() + 2);
  return number[0] != '0' && std::all_of(number.begin(), number.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Places the banks, then all of them again, and checks what must hold for
// any banks: one section for each name and content, ignoring case; every
// name standing once; each section under its own name or that name
// numbered; and a second read that adds nothing and points where the first
// did. The names the sections stand under, in order.
Strings Placed(const std::vector<Bank>& banks) {
  SectionTable table;
  std::vector<std::uint32_t> first;
  for (const Bank& bank : banks) {
    const std::vector<std::uint32_t> at = table.PlaceAll(ListOf(bank));
    first.insert(first.end(), at.begin(), at.end());
  }
  std::vector<std::uint32_t> again;
  for (const Bank& bank : banks) {
    const std::vector<std::uint32_t> at = table.PlaceAll(ListOf(bank));
    again.insert(again.end(), at.begin(), at.end());
  }
  EXPECT_EQ(again, first) << "a bank read again points elsewhere";

  const SectionList sections = table.Take();
  Strings names;
  std::set<std::string> folded;
  for (std::size_t i = 0; i < sections.Size(); ++i) {
    names.emplace_back(sections[i].Name());
    EXPECT_TRUE(folded.insert(UpperAscii(names.back())).second) << "stands twice: " << names.back();
  }
  std::map<std::pair<std::string, std::string>, std::uint32_t> byNameAndContent;
  std::size_t s = 0;
  for (const Bank& bank : banks) {
    for (const Section& section : bank) {
      const std::uint32_t at = first[s++];
      EXPECT_LT(at, sections.Size());
      if (at >= sections.Size()) continue;
      const NameSectionView placed = sections[at];
      EXPECT_TRUE(NumberedFrom(std::string(placed.Name()), section.name)) << placed.Name() << " for " << section.name;
      EXPECT_TRUE(placed.Entries().size() == 1 && EqualIgnoringAsciiCase(placed.Text(placed.Entries()[0]), section.content))
          << "lost: " << section.name << " with " << section.content;
      const auto [known, added] =
          byNameAndContent.try_emplace({UpperAscii(section.name), UpperAscii(section.content)}, at);
      EXPECT_EQ(known->second, at) << section.name << " with " << section.content << " stands twice";
    }
  }
  EXPECT_EQ(sections.Size(), byNameAndContent.size());
  return names;
}

}  // namespace

TEST(NumberedNames, SectionsOfOneNameMeetingRealNumberedNames) {
  struct Case {
    const char* what;
    std::vector<Bank> banks;
    Strings names;
  };
  const std::vector<Case> cases = {
      {"five sections of one name in one bank",
       {{{"X", "A"}, {"X", "B"}, {"X", "C"}, {"X", "D"}, {"X", "E"}}},
       {"X", "X #2", "X #3", "X #4", "X #5"}},
      {"five sections of one name, a bank each, with repeats and letter case",
       {{{"X", "A"}}, {{"x", "b"}}, {{"X", "A"}, {"X", "C"}}, {{"X", "B"}, {"X", "D"}}, {{"x", "e"}}},
       {"X", "x #2", "X #3", "X #4", "x #5"}},
      {"a real X #2 after the numbered one",
       {{{"X", "A"}, {"X", "B"}}, {{"X #2", "C"}, {"X", "D"}}},
       {"X", "X #2", "X #2 #2", "X #3"}},
      {"a real X #2 before the numbered ones",
       {{{"X #2", "C"}}, {{"X", "A"}, {"X", "B"}, {"X", "D"}}},
       {"X #2", "X", "X #3", "X #4"}},
      {"a real X #2 with the content of the numbered one",
       {{{"X", "A"}, {"X", "B"}}, {{"X #2", "B"}}},
       {"X", "X #2", "X #2 #2"}},
      {"real numbered names in the first bank",
       {{{"X #3", "A"}, {"X", "B"}, {"X #2", "C"}, {"X", "D"}, {"X", "E"}, {"X #4", "F"}}},
       {"X #3", "X", "X #2", "X #4", "X #5", "X #4 #2"}},
  };
  for (const Case& c : cases) EXPECT_EQ(Placed(c.banks), c.names) << c.what;
}

// The same sections, in many orders and split into banks at many places.
TEST(NumberedNames, EveryOrderOfHardSectionsKeepsEachOnceUnderItsOwnName) {
  const Bank hard = {{"X", "A"},    {"X", "B"},    {"x", "C"},     {"X", "D"},       {"X #2", "B"},
                     {"X #2", "E"}, {"x #3", "F"}, {"X #2 #2", "G"}, {"X #2", "b"}, {"X", "a"}};
  std::mt19937 random(19);
  for (int round = 0; round < 400; ++round) {
    Bank order = hard;
    std::shuffle(order.begin(), order.end(), random);
    std::vector<Bank> banks(1);
    for (const Section& section : order) {
      if (random() % 3 == 0) banks.emplace_back();
      banks.back().push_back(section);
    }
    Placed(banks);
    if (::testing::Test::HasFailure()) {
      for (const Bank& bank : banks)
        for (const Section& section : bank) ADD_FAILURE() << "in order: " << section.name << " with " << section.content;
      return;
    }
  }
}

TEST(NumberedNames, ClaimedNamesStandOnceWhateverMeetsThem) {
  struct Case {
    Strings given, claimed;
  };
  const std::vector<Case> cases = {
      {{"AWE", "AWE", "AWE", "AWE", "awe"}, {"AWE", "AWE #2", "AWE #3", "AWE #4", "awe #5"}},
      {{"AWE", "AWE #2", "AWE", "AWE"}, {"AWE", "AWE #2", "AWE #3", "AWE #4"}},
      {{"AWE", "AWE", "AWE #2", "AWE #2", "AWE"}, {"AWE", "AWE #2", "AWE #2 #2", "AWE #2 #3", "AWE #3"}},
      {{"AWE #3", "AWE", "AWE", "AWE", "aWE #3"}, {"AWE #3", "AWE", "AWE #2", "AWE #4", "aWE #3 #2"}},
  };
  for (const Case& c : cases) {
    UniqueNames names;
    Strings claimed;
    for (const std::string& name : c.given) claimed.push_back(names.Claim(name));
    EXPECT_EQ(claimed, c.claimed);
  }
}
