// The Line list: text form, splitting, membership, carried objects.

#include <gtest/gtest.h>

#include "ins/LineList.h"
#include "ins/PreviewLines.h"
#include "tests/support/Lines.h"

namespace {

using Strings = std::vector<std::string>;

TEST(LineList, SplitsAtEveryKindOfLineEndAndStopsAtNul) {
  struct Case {
    std::string text;
    Strings lines;
  };
  for (const Case& c : std::vector<Case>{
           {"", {}},
           {"a", {"a"}},
           {"a\r\n", {"a"}},
           {"a\r\nb\rc\nd", {"a", "b", "c", "d"}},
           {"a\n\nb\r\r", {"a", "", "b", ""}},
           {"\r\n", {""}},
           {"a\n\r\nb", {"a", "", "b"}},
           {"a\r\r\nb", {"a", "", "b"}},
           {std::string("a\nb\0c\nd", 7), {"a", "b"}},
       }) {
    LineList list;
    list.Add("old");
    list.SetText(c.text);
    EXPECT_EQ(Lines(list), c.lines) << testing::PrintToString(c.text);
  }
}

TEST(LineList, TextFormEndsEveryLineInCrLfAndAppendingKeepsEarlierLines) {
  LineList list;
  list.Add("a");
  list.Add("");
  EXPECT_EQ(list.Text(), "a\r\n\r\n");
  list.AppendText("b\nc");
  EXPECT_EQ(Lines(list), (Strings{"a", "", "b", "c"}));
}

TEST(LineList, MovingLinesActsAsAppendingTheirTextForm) {
  for (const std::string& odd : {std::string("a\rb"), std::string("a\r"), std::string("\n"),
                                 std::string("a\r\nb"), std::string("a\0b", 3), std::string("\0", 1)}) {
    LineList moved, copied, other;
    moved.SetText("x\r\n\r\n");
    copied.SetText("x\r\n\r\n");
    for (const std::string& line : {std::string("before"), odd, std::string("after")}) other.Add(line);
    copied.AppendText(other.Text());
    moved.AppendLines(std::move(other));
    EXPECT_EQ(Lines(moved), Lines(copied)) << testing::PrintToString(odd);
    EXPECT_TRUE(other.Empty());
  }
}

TEST(LineList, MembershipIgnoresLetterCase) {
  LineList list;
  list.SetText("C:\\AWE\\SYNTHGM.SF2\nd:\\x.sf2\nc:\\awe\\synthgm.sf2");
  EXPECT_EQ(list.IndexOf("c:\\awe\\SynthGM.sf2"), 0);
  EXPECT_EQ(list.IndexOf("D:\\X.SF2"), 1);
  EXPECT_EQ(list.IndexOf("d:\\x.sf"), -1);
}

TEST(LineList, CarriesOwnedObjectsAndReportsBadIndices) {
  BasicLineList<std::string> list;
  list.AddObject("card", std::make_unique<std::string>("banks"));
  EXPECT_EQ(*list.Objects(0), "banks");
  EXPECT_THROW(list[1], std::out_of_range);
  EXPECT_THROW(list.Objects(-1), std::out_of_range);
  EXPECT_THROW(list.Delete(1), std::out_of_range);
}

TEST(PreviewLines, DropsExactlyOneTrailingEmptyLine) {
  for (const std::string& built : {std::string("a\n\r\n\r\n"), std::string("a\r\n"), std::string(""),
                                   std::string("\n"), std::string("a\rb\n\nc")}) {
    const LineList lines = PreviewLines(built);
    EXPECT_EQ(PreviewText(built), lines.Text()) << testing::PrintToString(built);
  }
  EXPECT_EQ(Lines(PreviewLines("a\n\r\n\r\n")), (Strings{"a", ""}));
  EXPECT_EQ(Lines(PreviewLines("a\r\n")), Strings{"a"});
  EXPECT_EQ(PreviewLines("").Count(), 0);
}

}  // namespace
