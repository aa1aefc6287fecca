// The Line list: text form, splitting, membership, carried objects.

#include <gtest/gtest.h>

#include "ins/LineList.h"
#include "ins/PreviewLines.h"
#include "tests/support/Lines.h"

namespace {

using Strings = std::vector<std::string>;

// A break ends a line rather than separating two, so "a" and "a\r\n" both give one line. "\r\n"
// counts as one break but "\r\r\n" as two, which leaves an empty line between "a" and "b".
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
    // A line already present shows that SetText replaces the content and does not append to it.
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
  // "c" has no line end of its own, yet it must still become a whole line.
  list.AppendText("b\nc");
  EXPECT_EQ(Lines(list), (Strings{"a", "", "b", "c"}));
}

TEST(LineList, AddsALineFromPartsWithNumbersInUnsignedDecimal) {
  LineList list;
  list.Add("Key[", 5, ",", std::uint16_t{127}, "]=", std::string_view("Kit"), " (", std::string("x"), ")");
  // As a 32-bit unsigned value, -1 is 4294967295.
  list.Add(-1, "=", 0u);
  EXPECT_EQ(list.Text(), "Key[5,127]=Kit (x)\r\n4294967295=0\r\n");
}

TEST(LineList, IndexesLinesThatHoldBreaksAsTheyWereAdded) {
  LineList list;
  for (const std::string& line : {std::string("a"), std::string("b\nc"), std::string(""), std::string("d\0e", 3),
                                  std::string("f")})
    list.Add(line);
  EXPECT_EQ(Lines(list), (Strings{"a", "b\nc", "", std::string("d\0e", 3), "f"}));
  // Deleting "b\nc" must take its inner break along, or every later index would be off.
  list.Delete(1);
  list.Add("g\r");
  list.Add("h");
  EXPECT_EQ(Lines(list), (Strings{"a", "", std::string("d\0e", 3), "f", "g\r", "h"}));
  // The last line goes first, so that index 0 still means "a" afterwards. The explicit length of
  // 14 below is needed because the text holds a NUL: 2 + 5 + 3 + 4 bytes, line ends included.
  list.Delete(5);
  list.Delete(0);
  EXPECT_EQ(list.Text(), std::string("\r\nd\0e\r\nf\r\ng\r\r\n", 14));
}

// Text taken from the list's own buffer is read before the buffer changes.
TEST(LineList, AppendsOrSetsItsOwnText) {
  LineList filled;
  filled.SetText("x\na\r\nb");
  filled.AppendText(filled.Text());
  EXPECT_EQ(filled.Text(), "x\r\na\r\nb\r\nx\r\na\r\nb\r\n");
  // Skipping three characters drops "x\r\n", the whole first line.
  filled.SetText(std::string_view(filled.Text()).substr(3));
  EXPECT_EQ(Lines(filled), (Strings{"a", "b", "x", "a", "b"}));
}

// The buffer moves as it grows; a line added as a copy of one of the
// list's own lines is read from where it was.
TEST(LineList, AddsACopyOfItsOwnLineWhileItsBufferGrows) {
  LineList list;
  list.Add(std::string(1000, 'a') + "b");
  // Each pass copies the newest line, so twelve passes leave thirteen equal lines.
  for (int i = 0; i < 12; ++i) list.Add(list[i]);
  EXPECT_EQ(Lines(list), Strings(13, std::string(1000, 'a') + "b"));
}

TEST(LineList, ReportsBadIndices) {
  LineList list;
  list.Add("card");
  EXPECT_THROW(list[1], std::out_of_range);
  EXPECT_THROW(list[-1], std::out_of_range);
  EXPECT_THROW(list.Delete(1), std::out_of_range);
  // The failed Delete must leave the text untouched.
  EXPECT_EQ(list.Text(), "card\r\n");
}

TEST(PreviewLines, DropsExactlyOneTrailingEmptyLine) {
  // The text splits into "a" and two empty lines, of which one stays.
  EXPECT_EQ(Lines(PreviewLines("a\n\r\n\r\n")), (Strings{"a", ""}));
  EXPECT_EQ(Lines(PreviewLines("a\r\n")), Strings{"a"});
  EXPECT_EQ(PreviewLines("").Count(), 0);
}

}  // namespace
