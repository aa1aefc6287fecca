// Qt's INI format as QSettings writes it.

#include <gtest/gtest.h>

#include "cards/QtSettingsFile.h"

namespace {

TEST(QtIni, ValuesReadAsQtReadsThem) {
  struct Case {
    const char* raw;
    std::string text;
  };
  // The backslashes are doubled once more for C++: the path case holds two in the file and one
  // once read. Outer quotes keep blanks, ";" and "," as text, while a bare ";" cuts the value off.
  const Case cases[] = {
      {"/usr/share/sounds/sf2/FluidR3_GM.sf2", "/usr/share/sounds/sf2/FluidR3_GM.sf2"},
      {"  padded  ", "padded"},
      {"\"  kept blanks \"", "  kept blanks "},
      {"\"a;b,c=d#e\"", "a;b,c=d#e"},
      {"cut ; a comment", "cut"},
      {"C:\\\\Sound Fonts\\\\gm.sf2", "C:\\Sound Fonts\\gm.sf2"},
      {"\"say \\\"hi\\\"\"", "say \"hi\""},
      {"caf\\xe9", "caf\xC3\xA9"},                 // Qt 5 writes a character as its code
      {"\\x10000", "\xF0\x90\x80\x80"},
      {"\\x110000000000", "\xEF\xBF\xBD"},         // beyond Unicode: a replacement, not an overflow
      {"raw caf\xC3\xA9", "raw caf\xC3\xA9"},      // Qt 6 writes UTF-8
      {"tab\\there", "tab\there"},
      {"one, two", ""},                            // a list is no text
      {"@@at", "@at"},
      {"@String(x)", "x"},
      {"@Variant(\\0\\0\\0\\x7f)", ""},
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(QtIniValueText(c.raw), c.text) << c.raw;
}

// A "%U" escape names one UTF-16 unit, so D83C and DFB9 have to be joined into the single
// character U+1F3B9, four bytes of UTF-8. A "%" with no digits after it stays as it is.
TEST(QtIni, KeysArePercentDecodedAndBackslashesSeparateGroups) {
  EXPECT_EQ(QtIniKeyName("Qsynth2\\SoundFonts\\SoundFont1"), "Qsynth2/SoundFonts/SoundFont1");
  EXPECT_EQ(QtIniKeyName("My%20Engine"), "My Engine");
  EXPECT_EQ(QtIniKeyName("caf%U00E9"), "caf\xC3\xA9");
  EXPECT_EQ(QtIniKeyName("%UD83C%UDFB9"), "\xF0\x9F\x8E\xB9");
  EXPECT_EQ(QtIniKeyName("100%"), "100%");
}

TEST(QtIni, GroupsKeysCommentsAndContinuedLines) {
  // The text opens with a byte order mark and mixes both line ends. Keys of [General] carry no
  // group prefix, hence plain "Top".
  const QtIniValues values = ParseQtIni(
      "\xEF\xBB\xBF; comment\r\n# another\n[General]\nTop=1\n[SoundFonts]\nSoundFont1=\"/a b\"\n"
      "[Engine]\nQsynth2\\SoundFonts\\SoundFont1=/long\\\n/path\n",
      "q.conf");
  EXPECT_EQ(values.Text("Top"), "1");
  EXPECT_EQ(values.Text("SoundFonts/SoundFont1"), "/a b");
  EXPECT_EQ(values.Text("Engine/Qsynth2/SoundFonts/SoundFont1"), "/long/path");
  EXPECT_FALSE(values.Text("SoundFonts/SoundFont2"));
}

TEST(QtIni, MalformedLinesNameFileAndLine) {
  const std::pair<const char*, const char*> cases[] = {
      {"[SoundFonts]\nok=1\njust words\n", "q.conf, line 3: a line that is neither"},
      {"\n\n[SoundFonts\n", "q.conf, line 3: a group name without its closing"},
  };
  for (const auto& [text, message] : cases) {
    try {
      ParseQtIni(text, "q.conf");
      // Reached only when nothing was thrown; without it a malformed text that parses would pass.
      ADD_FAILURE() << text;
    } catch (const QtIniError& error) {
      EXPECT_TRUE(std::string(error.what()).starts_with(message)) << error.what();
    }
  }
}

}  // namespace
