// Every text a build gives is a valid instrument definition: each Patch and
// Key line names a section the text writes, and each section name stands
// once, with one content; however often, at whatever bank numbers and under
// whatever names the bank files are loaded.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "ins/DocumentBuilder.h"
#include "ins/ProgramVersion.h"
#include "tests/support/DocumentRules.h"
#include "tests/support/Lines.h"
#include "tests/support/MemoryFiles.h"
#include "tests/support/ScriptedPrompt.h"
#include "tests/support/Sf2Writer.h"

namespace {

using Strings = std::vector<std::string>;
using Cards = std::vector<TCardEntry>;

// Presets in melodic banks that each bank number lets through or not, and a
// drum kit; every preset lays lone keys with two samples, so that every mode
// gives it note names. tag makes the names, and so the file, its own.
std::vector<std::uint8_t> SpreadBank(const std::string& tag) {
  Sf2Writer w;
  for (const std::uint16_t bank : {0, 8, 118, 125, 127, 128}) {
    const std::string name = tag + " " + std::to_string(bank);
    // The sample names carry the tag and the bank, so no two presets share their note names, and
    // files with different tags differ in every section.
    const int kit = w.AddKeyedInstrument(name, {{36, 36, name + " Kick"}, {38, 38, name + " Snare"}});
    // The programs come out as 0, 1, 6, 6, 1 and 2 for banks 0, 8, 118, 125, 127 and 128. The
    // tests below rely on them: the drum kit, for one, is found at program 2, as in "Key[5,2]".
    w.AddPreset(name, bank, bank % 7, {{Instrument(kit)}});
  }
  return w.Bytes();
}

// Presets of one name at different programs: "Same" with different keys,
// "Twin" with the same keys.
std::vector<std::uint8_t> TwinNames() {
  Sf2Writer w;
  const int low = w.AddKeyedInstrument("Low", {{36, 36, "Kick"}, {38, 38, "Snare"}});
  const int high = w.AddKeyedInstrument("High", {{60, 60, "Bell"}, {62, 62, "Gong"}});
  // The name "Same" covers two key layouts, so its note names need two sections. The one in bank
  // 128 uses the high layout and shares the section of program 1.
  w.AddPreset("Same", 0, 0, {{Instrument(low)}});
  w.AddPreset("Same", 0, 1, {{Instrument(high)}});
  w.AddPreset("Twin", 0, 2, {{Instrument(low)}});
  w.AddPreset("Twin", 0, 3, {{Instrument(low)}});
  w.AddPreset("Same", 128, 0, {{Instrument(high)}});
  return w.Bytes();
}

// Line breaks, a NUL, square brackets and "=" in preset and sample names.
std::vector<std::uint8_t> BrokenNames() {
  Sf2Writer w;
  // The length 6 is given because a string made from the bare literal would end at the NUL and the
  // case would be lost.
  const int kit = w.AddKeyedInstrument("Kit\n[Inst]", {{36, 36, "Kick\r\n99=Stray"}, {38, 38, std::string("Sn\0re\n", 6)}});
  w.AddPreset("Kit\r\n[Evil]=1", 128, 0, {{Instrument(kit)}});
  w.AddPreset("Piano\n.Evil Part", 0, 0, {{Instrument(kit)}});
  return w.Bytes();
}

// One build over files held in memory. Each object has its own files and prompt, so a build cannot
// be affected by what an earlier one read, and the text stays available after the builder is gone.
struct Built {
  MemoryFiles files;
  ScriptedPrompt prompt;
  std::string text;
  Built(const Cards& cards, NoteNameMode mode) {
    // The files cover the ways names can meet: equal but for letter case, one base name with
    // different content, one base name with equal content. "/b/missing.sf2" is not put here, so
    // the inventory that names it runs into a file that cannot be read.
    files.Put("/b/F.sf2", SpreadBank("F"));
    files.Put("/b/Upper.sf2", SpreadBank("Upper"));
    // Its tag is "lower", not "upper", so that a test can tell from a preset name which of the two
    // files a section came from.
    files.Put("/b/upper.sf2", SpreadBank("lower"));
    files.Put("/a/GM.sf2", SpreadBank("A"));
    files.Put("/b/GM.sf2", SpreadBank("B"));
    files.Put("/c/GM.sf2", SpreadBank("C"));
    files.Put("/a/Copy.sf2", SpreadBank("Copy"));
    files.Put("/b/Copy.sf2", SpreadBank("Copy"));
    files.Put("/b/Twins.sf2", TwinNames());
    files.Put("/b/Line\r\nBreak[1].sf2", BrokenNames());
    text = DocumentBuilder(cards, prompt, files).Build(mode);
  }
};

struct Inventory {
  const char* what;
  Cards cards;
};

// Each entry is a label for the failure trace and its cards, each card a name with pairs of bank
// number and path; -1 means no MIDI bank. The order of the pairs matters: a file read first at 120
// yields only some of its banks, and a later read has to supply the rest.
const std::vector<Inventory> Inventories = {
    {"no MIDI bank, then bank 0", {{"AWE", {{-1, "/b/F.sf2"}, {0, "/b/F.sf2"}}}}},
    {"bank 120 on one card, 0 on the next", {{"AWE32", {{120, "/b/F.sf2"}}}, {"AWE64", {{0, "/b/F.sf2"}}}}},
    {"user banks B10 then B2", {{"AWE", {{0, "/b/GM.sf2"}, {10, "/b/F.sf2"}, {2, "/b/F.sf2"}}}}},
    {"banks 200, 128, 0", {{"AWE", {{200, "/b/F.sf2"}, {128, "/b/F.sf2"}, {0, "/b/F.sf2"}}}}},
    {"a file skipped, then read", {{"AWE", {{0, "/b/missing.sf2"}, {1, "/b/F.sf2"}}}, {"AWE64", {{0, "/b/missing.sf2"}}}}},
    {"names told apart by letter case", {{"AWE", {{0, "/b/Upper.sf2"}, {1, "/b/upper.sf2"}}}}},
    {"one base name in three folders",
     {{"AWE32", {{0, "/a/GM.sf2"}}}, {"AWE64", {{0, "/b/GM.sf2"}, {5, "/c/GM.sf2"}, {1, "/a/GM.sf2"}}}}},
    {"one file copied into two folders", {{"AWE32", {{0, "/a/Copy.sf2"}}}, {"AWE64", {{0, "/b/Copy.sf2"}}}}},
    {"one preset name at several programs", {{"AWE", {{0, "/b/Twins.sf2"}, {3, "/b/Twins.sf2"}}}}},
    {"two cards of one name", {{"AWE64", {{0, "/b/F.sf2"}}}, {"AWE64", {{0, "/b/GM.sf2"}}}}},
    {"line breaks in card, path, preset and sample names",
     {{"Card\r\n[Evil]\n.Patch Names", {{0, "/b/Line\r\nBreak[1].sf2"}, {1, "/b/F.sf2"}}}}},
};

TEST(ValidDocument, EveryInventoryInEveryMode) {
  for (const Inventory& inventory : Inventories) {
    for (const NoteNameMode mode : {NoteNameMode::DrumBanks, NoteNameMode::AutoDrums, NoteNameMode::Multilayered}) {
      SCOPED_TRACE(std::string(inventory.what) + ", mode " + std::to_string(static_cast<int>(mode)));
      const Built built(inventory.cards, mode);
      ASSERT_FALSE(built.text.empty());
      // Comparing with an empty list, not just asking whether there are faults, makes a failure
      // print each of them.
      EXPECT_EQ(DocumentFaults(built.text), Strings{});
    }
  }
}

// The ".Patch Names" and ".Note Names" parts, as lines.
Strings NameParts(const std::string& text) {
  const Strings lines = Lines(text);
  const auto first = std::find(lines.begin(), lines.end(), ".Patch Names");
  // The search starts at first, so the range is valid even when a heading is missing: without the
  // first it is empty, without the second it runs to the end.
  const auto last = std::find(first, lines.end(), ".Controller Names");
  return Strings(first, last);
}

TEST(ValidDocument, AFileReadAgainAddsOnlyTheSectionsItLacks) {
  const Strings once = NameParts(Built({{"AWE", {{0, "/b/F.sf2"}}}}, NoteNameMode::AutoDrums).text);
  // Complete at its first read: nothing is added.
  EXPECT_EQ(NameParts(Built({{"AWE", {{0, "/b/F.sf2"}, {5, "/b/F.sf2"}}}}, NoteNameMode::AutoDrums).text), once);
  EXPECT_EQ(NameParts(Built({{"AWE", {{-1, "/b/F.sf2"}, {0, "/b/F.sf2"}}}}, NoteNameMode::AutoDrums).text), once);
  // Bank 120 lets only file banks 0 and 128 through; bank 0 adds the others
  // after them.
  const Strings mended = NameParts(Built({{"A", {{120, "/b/F.sf2"}}}, {"B", {{0, "/b/F.sf2"}}}}, NoteNameMode::AutoDrums).text);
  const Strings patchNames(mended.begin(), std::find(mended.begin(), mended.end(), ".Note Names"));
  EXPECT_EQ(patchNames, (Strings{".Patch Names", "", "[F/0]", "0=F 0 (F)", "", "[F/128]", "2=F 128 (F)", "",
                                 "[F/8]", "1=F 8 (F)", "", "[F/118]", "6=F 118 (F)", "", "[F/125]", "6=F 125 (F)", "",
                                 "[F/127]", "1=F 127 (F)", "", ";--------------------------------------------------"}));
  Strings sortedOnce = once, sortedMended = mended;
  // The sections stand in another order than in a single read, so the lines are compared sorted. A
  // section lost or written twice still shows, since every line counts as often as it occurs.
  std::sort(sortedOnce.begin(), sortedOnce.end());
  std::sort(sortedMended.begin(), sortedMended.end());
  EXPECT_EQ(sortedMended, sortedOnce);
}

// The instrument definitions, as lines.
Strings Definitions(const std::string& text) {
  const Strings lines = Lines(text);
  return Strings(std::find(lines.begin(), lines.end(), ".Instrument Definitions"), lines.end());
}

bool Has(const Strings& lines, const std::string& line) {
  // Compares whole lines, so "[GM/0 #2]" does not pass for "[GM/0]".
  return std::find(lines.begin(), lines.end(), line) != lines.end();
}

TEST(ValidDocument, SectionsOfOneNameAndOtherLinesStandUnderNumberedNames) {
  // Three different files share the base name GM. The first one read keeps the plain name, the
  // next two get #2 and #3, and the first, loaded again on the second card at bank 1, must point
  // back to the unnumbered section.
  const std::string gm =
      Built({{"AWE32", {{0, "/a/GM.sf2"}}}, {"AWE64", {{0, "/b/GM.sf2"}, {5, "/c/GM.sf2"}, {1, "/a/GM.sf2"}}}},
            NoteNameMode::AutoDrums).text;
  const Strings names = NameParts(gm), definitions = Definitions(gm);
  // The kits need no numbers, because the tag already makes their names differ.
  for (const char* line : {"[GM/0]", "0=A 0 (GM)", "[GM/0 #2]", "0=B 0 (GM)", "[GM/0 #3]", "0=C 0 (GM)",
                           "[A 128 (GM)]", "[B 128 (GM)]", "[C 128 (GM)]"})
    EXPECT_TRUE(Has(names, line)) << line;
  // "Patch[0]" occurs for both cards, each in its own definition, with a different section behind
  // it.
  for (const char* line : {"Patch[0]=GM/0", "Patch[0]=GM/0 #2", "Patch[5]=GM/0 #3", "Patch[1]=GM/0",
                           "Key[5,2]=C 128 (GM)", "Key[1,2]=A 128 (GM)"})
    EXPECT_TRUE(Has(definitions, line)) << line;

  const Strings cased = NameParts(Built({{"AWE", {{0, "/b/Upper.sf2"}, {1, "/b/upper.sf2"}}}}, NoteNameMode::DrumBanks).text);
  // The second head gets a number though its spelling differs, so heads are told apart without
  // regard to letter case.
  EXPECT_TRUE(Has(cased, "[Upper/0]") && Has(cased, "[upper/0 #2]") && Has(cased, "0=lower 0 (upper)"));

  // A preset name at two programs with other keys; with the same keys, in
  // any bank, the Key lines share one section.
  const std::string twins = Built({{"AWE", {{0, "/b/Twins.sf2"}}}}, NoteNameMode::AutoDrums).text;
  // Only the section heads are numbered; the patch names keep "Same" at both programs.
  EXPECT_EQ(NameParts(twins),
            (Strings{".Patch Names", "", "[Twins/0]", "0=Same (Twins)", "1=Same (Twins)", "2=Twin (Twins)",
                     "3=Twin (Twins)", "", "[Twins/128]", "0=Same (Twins)", "",
                     ";--------------------------------------------------", ".Note Names", "", "[Same (Twins)]",
                     "36=Kick", "38=Snare", "", "[Same (Twins) #2]", "60=Bell", "62=Gong", "", "[Twin (Twins)]",
                     "36=Kick", "38=Snare", "",
                     ";--------------------------------------------------"}));
  // "Key[0,0]" is listed twice because the melodic and the drum definition each have one: the
  // first leads to the low keys, the last, from bank 128, to the high ones.
  for (const char* line : {"Key[0,0]=Same (Twins)", "Key[0,1]=Same (Twins) #2", "Key[0,2]=Twin (Twins)",
                           "Key[0,3]=Twin (Twins)", "Key[0,0]=Same (Twins) #2"})
    EXPECT_TRUE(Has(Definitions(twins), line)) << line;

  const Strings cards = Definitions(Built({{"AWE64", {{0, "/b/F.sf2"}}}, {"AWE64", {{0, "/b/GM.sf2"}}}}, NoteNameMode::DrumBanks).text);
  // The number goes before the channel part, so both definitions of the second card carry it.
  EXPECT_TRUE(Has(cards, "[AWE64 / x]") && Has(cards, "[AWE64 #2 / x]") && Has(cards, "[AWE64 #2 / 10]"));
}

TEST(ValidDocument, NamesStayOnTheirLines) {
  const std::string text =
      Built({{"Card\r\n[Evil]\n.Patch Names", {{0, "/b/Line\r\nBreak[1].sf2"}}}}, NoteNameMode::DrumBanks).text;
  const Strings lines = Lines(text);
  // CR and LF each become a space, hence the double spaces. In section heads brackets turn into
  // parentheses and "=" into "-", and the Key line must use that same form to find its section,
  // while comments and a preset's own name in a patch line keep the characters. The name with the
  // NUL ends at it, leaving "Sn".
  for (const char* line :
       {";  Card  [Evil] .Patch Names", ";     000 - /b/Line  Break[1].sf2", "[Line  Break(1)/0]",
        "0=Piano .Evil Part (Line  Break(1))", "0=Kit  [Evil]=1 (Line  Break(1))", "[Kit  (Evil)-1 (Line  Break(1))]", "36=Kick  99=Stray", "38=Sn",
        "[Card  (Evil) .Patch Names / 10]", "Key[0,0]=Kit  (Evil)-1 (Line  Break(1))"})
    EXPECT_TRUE(Has(lines, line)) << line;
}

#ifndef _WIN32  // symbolic links need privileges on Windows
// Real banks from Debian's packages, loaded as a user would: on two cards,
// at bank numbers that let different file banks through, and two different
// files under one base name, through links.
TEST(ValidDocument, RealBanks) {
  const std::string fluid = "/usr/share/sounds/sf2/FluidR3_GM.sf2", tim = "/usr/share/sounds/sf2/TimGM6mb.sf2";
  ASSERT_TRUE(std::filesystem::exists(fluid) && std::filesystem::exists(tim)) << "installed by scripts/deps";
  // The file is written only to learn the temporary folder.
  const std::filesystem::path folder = std::filesystem::path(WriteTempFile("unused", {})).parent_path();
  for (const char* sub : {"a", "b"}) std::filesystem::create_directories(folder / sub);
  for (const auto& [link, target] : {std::pair{folder / "a" / "GM.sf2", fluid}, {folder / "b" / "GM.sf2", tim}}) {
    // A link left by an earlier run would make create_symlink throw; removing one that does not
    // exist is no error.
    std::filesystem::remove(link);
    std::filesystem::create_symlink(target, link);
  }
  // The first card reads one file at 120 and again at 0, so its sections are completed late. The
  // last two share a name, and the links give two different files the base name GM.
  const Cards cards = {{"AWE32", {{120, fluid}, {1, tim}, {0, fluid}}},
                       {"AWE64", {{-1, tim}, {0, tim}, {128, fluid}}},
                       {"AWE64", {{0, (folder / "a" / "GM.sf2").string()}, {2, (folder / "b" / "GM.sf2").string()}}}};
  for (const NoteNameMode mode : {NoteNameMode::DrumBanks, NoteNameMode::AutoDrums, NoteNameMode::Multilayered}) {
    SCOPED_TRACE("mode " + std::to_string(static_cast<int>(mode)));
    ScriptedPrompt prompt{Reply::Abort};
    const std::string text = DocumentBuilder(cards, prompt).Build(mode);
    ASSERT_FALSE(text.empty());
    EXPECT_EQ(DocumentFaults(text), Strings{});
    // Both linked files have a bank 0 with different names, so the second must be numbered in
    // every mode.
    EXPECT_TRUE(Has(Lines(text), "[GM/0 #2]"));
  }
}
#endif

// The checker itself finds each kind of fault.
TEST(DocumentRules, FindsEveryKindOfFault) {
  const std::string valid = Built({{"AWE", {{0, "/b/Twins.sf2"}}}}, NoteNameMode::AutoDrums).text;
  ASSERT_EQ(DocumentFaults(valid), Strings{});
  // Damages the first occurrence only, in a fresh copy of the valid text. If the wanted string is
  // absent, find gives npos and replace throws, so an outdated case fails instead of testing
  // nothing.
  const auto with = [&](const std::string& from, const std::string& to) {
    std::string text = valid;
    text.replace(text.find(from), from.size(), to);
    return DocumentFaults(text);
  };
  // References are compared with regard to letter case, so "twins/0" does not find "Twins/0".
  EXPECT_EQ(with("Patch[0]=Twins/0", "Patch[0]=twins/0"),
            Strings{"a line naming no section of .Patch Names: \"Patch[0]=twins/0\""});
  EXPECT_EQ(with("Key[0,1]=Same (Twins) #2", "Key[0,1]=Gone"),
            Strings{"a line naming no section of .Note Names: \"Key[0,1]=Gone\""});
  // Heads, in contrast, clash even when only their case differs. The renamed section also leaves
  // two Key lines without a target: melodic program 1 and drum program 0.
  EXPECT_EQ(with("[Same (Twins) #2]", "[same (twins)]"),
            (Strings{"a section name that stands twice: \"[same (twins)]\"",
                     "a line naming no section of .Note Names: \"Key[0,1]=Same (Twins) #2\"",
                     "a line naming no section of .Note Names: \"Key[0,0]=Same (Twins) #2\""}));
  EXPECT_EQ(with("0=Same (Twins)", "0=Same\r\nEvil (Twins)"),
            Strings{"a line that is no numbered name: \"Evil (Twins)\""});
  // A lone LF must end a line just as CR LF does.
  EXPECT_EQ(with("1=Same (Twins)", "1=Same\nTwins)"), Strings{"a line that is no numbered name: \"Twins)\""});
  EXPECT_EQ(with("BankSelMethod=1", "BankSelMethod=1\r\nAWE"),
            Strings{"a line that is no instrument definition line: \"AWE\""});
  EXPECT_EQ(with("Control=Awe32/64 Controllers", "Control=Awe32/64"),
            Strings{"a line naming no section of .Controller Names: \"Control=Awe32/64\""});
  // Without its semicolon the comment becomes a line ahead of any part. The version comes from the
  // macro, so a new version does not break the expected text.
  EXPECT_EQ(with(";  Created", "Created"),
            Strings{"a line before the first part: \"Created by Bankscriber v" BANKSCRIBER_VERSION " for loaded banks:\""});
  EXPECT_EQ(with(".Note Names", ".Note Names\r\n0=x"), Strings{"a line outside any section: \"0=x\""});
  // Renaming the heading takes the section from both the melodic and the drum definition, hence
  // the same fault twice.
  EXPECT_EQ(with(".RPN Names", ".Patch Names"),
            (Strings{"the part stands twice: \".Patch Names\"",
                     "a line naming no section of .RPN Names: \"RPN=Awe32/64 RPN\"",
                     "a line naming no section of .RPN Names: \"RPN=Awe32/64 RPN\""}));
  EXPECT_EQ(with("Twins", std::string("Tw\0ns", 5)), Strings{"a NUL character in the text"});
  // A misread heading does not count as a section, so the Key lines of programs 2 and 3, which
  // share it, are reported as well.
  EXPECT_EQ(with("[Twin (Twins)]", "[Twin [x] (Twins)]"),
            (Strings{"a heading that readers misread: \"[Twin [x] (Twins)]\"",
                     "a line naming no section of .Note Names: \"Key[0,2]=Twin (Twins)\"",
                     "a line naming no section of .Note Names: \"Key[0,3]=Twin (Twins)\""}));
  EXPECT_EQ(with("[Twins/128]", "[Twins=128]"),
            (Strings{"a heading that readers misread: \"[Twins=128]\"",
                     "a line naming no section of .Patch Names: \"Patch[0]=Twins/128\""}));
  // The repeat must fall within one definition: the drum definition has a "Key[0,0]" of its own in
  // the valid text, and that is no fault.
  EXPECT_EQ(with("Key[0,1]=Same (Twins) #2", "Key[0,0]=Same (Twins) #2"),
            Strings{"a bank that one definition names twice: \"Key[0,0]=Same (Twins) #2\""});
}

}  // namespace
