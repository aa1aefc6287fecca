// Which SoundFont plays a bank and program several hold, and the warnings
// about banks that several files of one card define.

#include <gtest/gtest.h>

#include <tuple>

#include "ins/FontPresets.h"
#include "tests/support/MemoryFiles.h"
#include "tests/support/Sf2Writer.h"

namespace {

using Presets = std::vector<FontPreset>;

// Each case is a set of loaded fonts with the presets read from them, a rule, and the full list of
// winners expected. The comparison is exact, so an additional, missing or differently ordered
// winner fails the case.
TEST(FontWinners, EachRuleAndRemapPicksThePresetTheSynthesizerPlays) {
  struct Case {
    const char* what;
    std::vector<LoadedFont> fonts;
    // Parallel to fonts: presets[i] holds the presets of fonts[i], so both lists need the same
    // length.
    std::vector<Presets> presets;
    WinningFont rule;
    // Each winner reads bank, program, index into fonts, index into that font's presets. The bank
    // and program are those after offset or remap, and the list runs in ascending bank and
    // program.
    std::vector<WinningPreset> winners;
  };
  const Presets gm = {{0, 0, "Piano"}, {0, 1, "Bright"}, {128, 0, "Drums"}};
  const Presets one = {{0, 0, "Other"}};
  // An offset is added to the file's bank, so drum bank 128 at offset 1 plays at 129. A remap
  // leaves only what it matches: with {0, 1, 5, 7} "Bright" appears at 5:7, while that font's
  // "Piano" and "Drums" appear nowhere. A -1 as source program matches any program, and as target
  // it keeps the program number. In the last case offset -1 puts bank 0 below zero, where it is
  // dropped, and 128 at 127; offset 16383 keeps bank 0 but pushes 128 out of range.
  const std::vector<Case> cases = {
      {"the last loaded plays", {{0, {}}, {0, {}}}, {gm, one}, WinningFont::LastLoaded,
       {{0, 0, 1, 0}, {0, 1, 0, 1}, {128, 0, 0, 2}}},
      {"the first listed plays", {{0, {}}, {0, {}}}, {gm, one}, WinningFont::FirstListed,
       {{0, 0, 0, 0}, {0, 1, 0, 1}, {128, 0, 0, 2}}},
      {"an offset moves every bank, drums too", {{0, {}}, {1, {}}}, {one, gm}, WinningFont::LastLoaded,
       {{0, 0, 0, 0}, {1, 0, 1, 0}, {1, 1, 1, 1}, {129, 0, 1, 2}}},
      {"file bank 9 at offset 1 meets file bank 10 at offset 0", {{1, {}}, {0, {}}},
       {{{9, 125, "Burst"}}, {{10, 125, "Kit"}}}, WinningFont::LastLoaded, {{10, 125, 1, 0}}},
      {"one preset moved elsewhere", {{0, {}}, {0, PresetRemap{0, 1, 5, 7}}}, {one, gm}, WinningFont::FirstListed,
       {{0, 0, 0, 0}, {5, 7, 1, 1}}},
      {"a whole source bank moved", {{0, PresetRemap{0, -1, 3, -1}}}, {gm}, WinningFont::LastLoaded,
       {{3, 0, 0, 0}, {3, 1, 0, 1}}},
      {"the first of two presets at one place in a file", {{0, {}}}, {{{0, 0, "A"}, {0, 0, "B"}}},
       WinningFont::LastLoaded, {{0, 0, 0, 0}}},
      {"a font without presets", {{0, {}}, {0, {}}}, {gm, {}}, WinningFont::LastLoaded,
       {{0, 0, 0, 0}, {0, 1, 0, 1}, {128, 0, 0, 2}}},
      {"an offset past the last bank, or past an int, plays nothing there", {{2147483647, {}}, {-1, {}}, {16383, {}}},
       {gm, gm, gm}, WinningFont::LastLoaded, {{127, 0, 1, 2}, {16383, 0, 2, 0}, {16383, 1, 2, 1}}},
  };
  for (const Case& c : cases) EXPECT_EQ(FontWinners(c.fonts, c.presets, c.rule), c.winners) << c.what;
}

// Unlike the winners, this listing keeps fonts that lose a place: program 3 of bank 0 is in fonts
// 0 and 1 and is expected under both.
TEST(FontWinners, FontsByBankListEveryFontAndItsPrograms) {
  const std::vector<LoadedFont> fonts = {{0, {}}, {0, {}}, {1, {}}};
  const std::vector<Presets> presets = {{{0, 0, ""}, {0, 2, ""}, {0, 3, ""}}, {{0, 3, ""}}, {{0, 0, ""}}};
  const std::vector<BankFonts> banks = FontsByBank(fonts, presets);
  // An assertion rather than an expectation, because the lines below index both elements.
  ASSERT_EQ(banks.size(), 2u);
  EXPECT_EQ(banks[0].bank, 0);
  // Pairs of font index and its programs within this bank, both ascending.
  EXPECT_EQ(banks[0].fonts, (std::vector<std::pair<std::size_t, std::vector<int>>>{{0, {0, 2, 3}}, {1, {3}}}));
  EXPECT_EQ(banks[1].bank, 1);
  EXPECT_EQ(banks[1].fonts, (std::vector<std::pair<std::size_t, std::vector<int>>>{{2, {0}}}));
}

// Builds the bytes of a SoundFont with one preset at each given (bank, program). The order
// matters: the instrument refers to the sample by index and the presets refer to the instrument by
// index, so each has to be added before its user.
std::vector<std::uint8_t> Font(const std::vector<std::pair<int, int>>& places) {
  Sf2Writer writer;
  const int sample = writer.AddSample("S");
  const int instrument = writer.AddInstrument("I", {{SampleId(static_cast<std::uint16_t>(sample))}});
  for (const auto& [bank, program] : places)
    writer.AddPreset("P", static_cast<std::uint16_t>(bank), static_cast<std::uint16_t>(program),
                     {{Instrument(static_cast<std::uint16_t>(instrument))}});
  return writer.Bytes();
}

TEST(CollisionWarnings, OneLinePerBankThatTwoFilesDefine) {
  MemoryFiles files;
  // The gap after program 2 makes the warning print a run and a single number, "0-2, 5". Bank 127
  // is there for the case at offset 1, which lifts it to 128.
  files.Put("/a.sf2", Font({{0, 0}, {0, 1}, {0, 2}, {0, 5}, {127, 0}, {128, 0}}));
  files.Put("/b.sf2", Font({{0, 1}, {128, 0}, {128, 1}}));
  files.Put("/far.sf2", Font({{0, 0}}));
  struct Case {
    const char* what;
    TCardEntry card;
    std::vector<std::string> warnings;
  };
  // A card lists offset and path. In the third case /a.sf2 at offset 1 brings its bank 127 to 128,
  // and /b.sf2 at offset 128 brings its bank 0 there too, yet no warning is expected. The
  // unreadable /missing.sf2 adds none either. In the last case /b.sf2 lands on banks 5 and 133,
  // which /a.sf2 does not hold.
  const std::vector<Case> cases = {
      {"two files on one bank and one drum bank",
       {"Card", {{0, "/a.sf2"}, {0, "/b.sf2"}}},
       {"Warning: Card, bank 000 comes from /a.sf2 (programs 0-2, 5) and /b.sf2 (programs 1)",
        "Warning: Card, drum bank 000 comes from /a.sf2 (programs 0) and /b.sf2 (programs 0-1)"}},
      {"different programs of one bank still collide", {"Card", {{0, "/far.sf2"}, {0, "/b.sf2"}}},
       {"Warning: Card, bank 000 comes from /far.sf2 (programs 0) and /b.sf2 (programs 1)"}},
      {"banks the document leaves out are not looked at",
       {"Card", {{1, "/a.sf2"}, {128, "/b.sf2"}, {-1, "/a.sf2"}, {0, "/missing.sf2"}}}, {}},
      {"apart", {"Card", {{0, "/a.sf2"}, {5, "/b.sf2"}}}, {}},
  };
  for (const Case& c : cases) EXPECT_EQ(CollisionWarnings(c.card, files), c.warnings) << c.what;
}

// One file cannot collide with itself, so the build is left to read it alone.
TEST(CollisionWarnings, ACardOfOneFileIsNotRead) {
  MemoryFiles files;
  // Two presets share bank 0, program 0, so even a duplicate within the file must not produce a
  // warning.
  files.Put("/a.sf2", Font({{0, 0}, {0, 0}, {128, 0}}));
  EXPECT_TRUE(CollisionWarnings({"Card", {{0, "/a.sf2"}}}, files).empty());
  // An empty result alone would also come from reading the file and finding nothing; the count of
  // opens shows that it was not touched.
  EXPECT_EQ(files.opens, 0);
}

// Presets by bank and program, file order within one place, whatever order
// the file lists them in; every bank, but no program a program change cannot
// reach.
TEST(FontPresets, ListedByBankAndProgramInFileOrderWithin) {
  Sf2Writer writer;
  // The order is deliberately mixed. "Twin A" and "Twin B" share a place, as do "Kit" and "Kit 2",
  // so an unstable sort could swap them. "Odd" has program 130, above the limit of 127, and is
  // missing from the expected list, while 65535, the largest 16-bit bank, stays.
  const std::vector<std::tuple<const char*, int, int>> presets = {
      {"Kit", 128, 0}, {"Late", 5, 127}, {"Far", 200, 0}, {"Twin A", 0, 3}, {"Piano", 0, 0},
      {"Odd", 0, 130}, {"Twin B", 0, 3}, {"Early", 5, 0}, {"Kit 2", 128, 0}, {"Top", 65535, 127}};
  for (const auto& [name, bank, program] : presets)
    writer.AddPreset(name, static_cast<std::uint16_t>(bank), static_cast<std::uint16_t>(program), {});
  MemoryFiles files;
  files.Put("/a.sf2", writer.Bytes());
  const auto read = ReadFontPresets(files, "/a.sf2");
  // Stops the test if the file could not be read, since the result is dereferenced below.
  ASSERT_TRUE(read);
  std::vector<std::tuple<int, int, std::string>> places;
  for (const FontPreset& p : *read) places.emplace_back(p.fileBank, p.program, p.name);
  EXPECT_EQ(places, (std::vector<std::tuple<int, int, std::string>>{{0, 0, "Piano"},
                                                                    {0, 3, "Twin A"},
                                                                    {0, 3, "Twin B"},
                                                                    {5, 0, "Early"},
                                                                    {5, 127, "Late"},
                                                                    {128, 0, "Kit"},
                                                                    {128, 0, "Kit 2"},
                                                                    {200, 0, "Far"},
                                                                    {65535, 127, "Top"}}));
}

// The demo's first card: FluidR3_GM loaded at bank 1 brings its bank 9 to
// MIDI bank 10, where Red_Zeppelin is loaded.
TEST(CollisionWarnings, TheDemoCardOnDebiansSoundFonts) {
  // No in-memory files are passed in this test, so its result depends on the SoundFonts installed
  // in this directory.
  const std::string sf2 = "/usr/share/sounds/sf2/";
  const TCardEntry card = {"AWE64 Gold",
                           {{0, sf2 + "TimGM6mb.sf2"}, {1, sf2 + "FluidR3_GM.sf2"}, {10, sf2 + "Red_Zeppelin_4_LV2.sf2"},
                            {2, sf2 + "Black_Pearl_4_LV2.sf2"}}};
  // Exactly one line is expected. Program 125 and program 0 differ, but sharing bank 10 (9 + 1 and
  // 0 + 10) is enough for the warning.
  EXPECT_EQ(CollisionWarnings(card), std::vector<std::string>{
                                         "Warning: AWE64 Gold, bank 010 comes from " + sf2 +
                                         "FluidR3_GM.sf2 (programs 125) and " + sf2 + "Red_Zeppelin_4_LV2.sf2 (programs 0)"});
}

}  // namespace
