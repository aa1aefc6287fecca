// The whole instrument definition document of an inventory.

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "ins/DocumentBuilder.h"
#include "ins/InsText.h"
#include "ins/PreviewLines.h"
#include "ins/ProgramVersion.h"
#include "tests/support/Lines.h"
#include "tests/support/MemoryFiles.h"
#include "tests/support/ScriptedPrompt.h"
#include "tests/support/Sf2Writer.h"

namespace {

using Strings = std::vector<std::string>;

// A melodic preset in bank 0 and a drum kit in bank 128, both at program 0. With the two kinds in
// one file, tests can tell the melodic definition from that of channel 10.
std::vector<std::uint8_t> GmBank() {
  Sf2Writer w;
  const int piano = w.AddKeyedInstrument("Piano", {{0, 127, "Piano"}});
  const int kit = w.AddKeyedInstrument("Kit", {{35, 35, "Kick"}, {38, 38, "Snare"}});
  w.AddPreset("Piano", 0, 0, {{Instrument(piano)}});
  w.AddPreset("Standard", 128, 0, {{Instrument(kit)}});
  return w.Bytes();
}

// Only a drum kit, at program 5, so a card holding just this file has nothing for the melodic
// channels. Its program and key names differ from those of GmBank, which shows which file a line
// came from.
std::vector<std::uint8_t> KitBank() {
  Sf2Writer w;
  const int kit = w.AddKeyedInstrument("Kit", {{36, 36, "Tr Kick"}, {40, 40, "Tr Snare"}});
  w.AddPreset("TR808", 128, 5, {{Instrument(kit)}});
  return w.Bytes();
}

// Builds the document in its constructor. The files and the prompt are kept beside the text so
// that a test can also check how many banks were opened and what was asked.
struct Document {
  MemoryFiles files;
  ScriptedPrompt prompt;
  std::string text;
  Document(const std::vector<TCardEntry>& cards, NoteNameMode mode, std::initializer_list<Reply> replies = {})
      : prompt(replies) {
    files.Put("c:\\awe\\SFBANK\\SYNTHGM.SF2", GmBank());
    files.Put("C:\\AWE\\sfbank\\synthgm.sf2", GmBank());  // the same file, as Windows spells it too
    files.Put("d:\\drums\\tr808.sf2", KitBank());
    text = DocumentBuilder(cards, prompt, files).Build(mode);
  }
};

// Gives the lines strictly between the two marks. Without the first mark the result is empty;
// without the second it runs to the end, which is why a text that does not occur can serve as the
// end. The marks must differ, as the second search starts on the first mark.
Strings Between(const Strings& lines, const std::string& from, const std::string& to) {
  auto first = std::find(lines.begin(), lines.end(), from);
  auto last = std::find(first, lines.end(), to);
  return first == lines.end() ? Strings{} : Strings(first + 1, last);
}

const std::string Separator = ";" + std::string(50, '-');

// Bank 1000 of the second card cannot be opened and is skipped, so it is missing from the heading
// and from the definitions. Brackets in a card's name become parentheses in section names, since
// brackets enclose the section: [620] turns into (620).
TEST(Document, SkeletonOfTwoCardsSharingTheirSynthesizerBank) {
  const Document doc({{"SB AWE32 MIDI Synth [620]", {{0, "c:\\awe\\SFBANK\\SYNTHGM.SF2"}, {4, "d:\\drums\\tr808.sf2"}}},
                      {"AWE64", {{0, "C:\\AWE\\sfbank\\synthgm.sf2"}, {1000, "d:\\drums\\missing.sf2"}}}},
                     NoteNameMode::AutoDrums);
  const Strings lines = Lines(doc.text);
  const Strings head(lines.begin(), lines.begin() + 15);
  EXPECT_EQ(head, (Strings{Separator, ";", ";  ********** Cakewalk instrument file **********",
                           ";  Created by Bankscriber v" BANKSCRIBER_VERSION " for loaded banks:", ";",
                           ";  SB AWE32 MIDI Synth [620]", ";     000 - c:\\awe\\SFBANK\\SYNTHGM.SF2",
                           ";     004 - d:\\drums\\tr808.sf2", ";  AWE64", ";     000 - C:\\AWE\\sfbank\\synthgm.sf2",
                           ";", ";  - note names extracted for autodetected drums", ";", "", Separator}));
  // The shared bank's names stand once, under its first spelling, and both
  // cards' definitions name them exactly as they stand.
  EXPECT_EQ(Between(lines, ".Patch Names", ".Note Names"),
            (Strings{"", "[SYNTHGM/0]", "0=Piano (SYNTHGM)", "", "[SYNTHGM/128]", "0=Standard (SYNTHGM)", "",
                     "[tr808/128]", "5=TR808 (tr808)", "", Separator}));
  // Only the two drum kits have note names here. The piano, a single sample over the whole
  // keyboard, is not taken for drums in this mode.
  EXPECT_EQ(Between(lines, ".Note Names", ".Controller Names"),
            (Strings{"", "[Standard (SYNTHGM)]", "35=Kick", "38=Snare", "", "[TR808 (tr808)]", "36=Tr Kick",
                     "40=Tr Snare", "", Separator}));
  // The melodic definitions of both cards come first, then those for channel 10. The first index
  // in Patch and Key is the bank number on the card and the second is the program: the kit at
  // program 5 of a file loaded at bank 4 gives Key[4,5].
  EXPECT_EQ(Between(lines, ".Instrument Definitions", "never"),
            (Strings{"",
                     "[SB AWE32 MIDI Synth (620) / x]", "BankSelMethod=1", "Control=Awe32/64 Controllers",
                     "RPN=Awe32/64 RPN", "NRPN=Awe32/64 NRPN", "Patch[0]=SYNTHGM/0", "",
                     "[AWE64 / x]", "BankSelMethod=1", "Control=Awe32/64 Controllers", "RPN=Awe32/64 RPN",
                     "NRPN=Awe32/64 NRPN", "Patch[0]=SYNTHGM/0", "",
                     "[SB AWE32 MIDI Synth (620) / 10]", "BankSelMethod=1", "Control=Awe32/64 Controllers",
                     "RPN=Awe32/64 RPN", "NRPN=Awe32/64 NRPN", "Patch[0]=SYNTHGM/128", "Key[0,0]=Standard (SYNTHGM)",
                     "Patch[4]=tr808/128", "Key[4,5]=TR808 (tr808)", "",
                     "[AWE64 / 10]", "BankSelMethod=1", "Control=Awe32/64 Controllers", "RPN=Awe32/64 RPN",
                     "NRPN=Awe32/64 NRPN", "Patch[0]=SYNTHGM/128", "Key[0,0]=Standard (SYNTHGM)"}));
  // No reply was scripted, and the build went on without the file after asking once.
  EXPECT_EQ(doc.prompt.questions, Strings{"Can't open d:\\drums\\missing.sf2\nDo you want to SKIP processing this file?"});
}

TEST(Document, FixedTablesAndLineEnds) {
  const Document doc({{"AWE32", {{7, "d:\\drums\\tr808.sf2"}}}}, NoteNameMode::DrumBanks);
  const Strings lines = Lines(doc.text);
  // Controllers rise from Bank Select to All Notes Off; the NRPNs are the
  // synthesizer's numbers 16256 to 16282, one after the other.
  const Strings controllers = Between(lines, "[Awe32/64 Controllers]", "");
  ASSERT_FALSE(controllers.empty());
  EXPECT_EQ(controllers.front(), "0=Bank Select");
  EXPECT_EQ(controllers.back(), "123=All Notes Off");
  // Compared as numbers, because as text "10=" would sort before "7=". stoi stops at the equals
  // sign.
  EXPECT_TRUE(std::is_sorted(controllers.begin(), controllers.end(), [](const std::string& a, const std::string& b) {
    return std::stoi(a) < std::stoi(b);
  }));
  EXPECT_EQ(Between(lines, "[Awe32/64 RPN]", ""), Strings{"0=Pitch Bend Sensitivity"});
  const Strings nrpn = Between(lines, "[Awe32/64 NRPN]", "");
  ASSERT_FALSE(nrpn.empty());
  // The number has to follow from the position: the first line is 16256 and the 27th, with i = 26,
  // is 16282. A missing, doubled or misplaced line would shift the rest.
  for (std::size_t i = 0; i < nrpn.size(); ++i) EXPECT_EQ(std::stoi(nrpn[i]), 16256 + static_cast<int>(i)) << nrpn[i];
  EXPECT_EQ(nrpn.back(), "16282=Reverb Send");
  EXPECT_NE(std::find(nrpn.begin(), nrpn.end(), "16273=LFO 1 -> Pitch"), nrpn.end());
  EXPECT_EQ(std::count(lines.begin(), lines.end(), Separator), 7);
  // Bank numbers are padded to three digits in the heading, so 7 appears as 007.
  EXPECT_NE(doc.text.find(";     007 - d:\\drums\\tr808.sf2\r\n;\r\n;  - note names extracted for drum banks only\r\n;\r\n\r\n"),
            std::string::npos);

  // Every line ends in CR LF, the fixed pieces' too; the last empty line is left out.
  EXPECT_NE(doc.text.find(".Patch Names\r\n\r\n[tr808/128]\r\n5=TR808 (tr808)\r\n\r\n"), std::string::npos);
  EXPECT_NE(doc.text.find("123=All Notes Off\r\n\r\n;---"), std::string::npos);
  EXPECT_TRUE(doc.text.ends_with("\r\nKey[7,5]=TR808 (tr808)\r\n"));
  // A drum-only card gets no melodic definition.
  EXPECT_EQ(doc.text.find(" / x]"), std::string::npos);
}

// The saved text is the text as built, as the preview shows it: every line in
// CR LF, the last empty line left out.
TEST(Document, TheSavedTextIsThePreviewOfTheTextAsBuilt) {
  for (const NoteNameMode mode : {NoteNameMode::DrumBanks, NoteNameMode::AutoDrums, NoteNameMode::Multilayered}) {
    MemoryFiles files;
    files.Put("c:\\awe\\SFBANK\\SYNTHGM.SF2", GmBank());
    files.Put("d:\\drums\\tr808.sf2", KitBank());
    ScriptedPrompt prompt;
    // The line feed in the first card's name puts a bare line end into text that comes from the
    // input, beside those in the fixed pieces.
    const std::vector<TCardEntry> cards = {{"AWE32\n", {{0, "c:\\awe\\SFBANK\\SYNTHGM.SF2"}, {7, "d:\\drums\\tr808.sf2"}}},
                                           {"Second card", {{1, "c:\\awe\\SFBANK\\SYNTHGM.SF2"}}}};
    const std::optional<InstrumentDocument> document = DocumentBuilder(cards, prompt, files).BuildDocument(mode);
    ASSERT_TRUE(document);
    const std::string asBuilt = InsText(*document, InsLineEnds::AsBuilt), saved = InsText(*document);
    // These three checks show that the text as built really mixes LF with CR LF and ends in an
    // empty line. Otherwise the comparison with the saved text would prove little.
    EXPECT_NE(asBuilt.find(";\n;  ********** Cakewalk"), std::string::npos);
    EXPECT_NE(asBuilt.find(".Patch Names\n\r\n[SYNTHGM/0]\r\n"), std::string::npos);
    EXPECT_TRUE(asBuilt.ends_with("\r\n\r\n"));
    EXPECT_EQ(saved, PreviewLines(asBuilt).Text()) << "mode " << static_cast<int>(mode);
    // Build is the short way to the same text. A new builder is used, so nothing is left over from
    // the first build.
    EXPECT_EQ(DocumentBuilder(cards, prompt, files).Build(mode), saved);
  }
}

TEST(Document, ModeCommentFollowsTheMode) {
  const std::vector<TCardEntry> cards = {{"AWE32", {{0, "c:\\awe\\SFBANK\\SYNTHGM.SF2"}}}};
  // The comments for the other two modes are checked where those modes are built above.
  EXPECT_NE(Document(cards, NoteNameMode::Multilayered).text.find(";\r\n;  - note names extracted for all multisampled instruments\r\n"),
            std::string::npos);
}

// An empty text means there is nothing to save, so no heading or fixed tables may appear by
// themselves. The cases are no cards, cards without banks, files that cannot be opened, and a
// readable file whose bank number 200 leaves nothing to define.
TEST(Document, NothingToDefineGivesAnEmptyText) {
  EXPECT_EQ(Document({}, NoteNameMode::DrumBanks).text, "");
  EXPECT_EQ(Document({{"AWE32", {}}, {"AWE64", {}}}, NoteNameMode::DrumBanks).text, "");
  EXPECT_EQ(Document({{"AWE32", {{0, "x.sf2"}, {1, "y.sf2"}}}}, NoteNameMode::DrumBanks).text, "") << "every bank skipped";
  EXPECT_EQ(Document({{"AWE32", {{200, "d:\\drums\\tr808.sf2"}}}}, NoteNameMode::DrumBanks).text, "") << "no visited bank";
}

// The first bank was read successfully, but its part is dropped too: an aborted build gives no
// partial document. The two opens are that bank and the failed try at gone.sf2.
TEST(Document, AbortEndsTheBuildAtOnce) {
  Document doc({{"AWE32", {{0, "c:\\awe\\SFBANK\\SYNTHGM.SF2"}, {1, "gone.sf2"}, {2, "d:\\drums\\tr808.sf2"}}},
                {"AWE64", {{0, "c:\\awe\\SFBANK\\SYNTHGM.SF2"}}}},
               NoteNameMode::DrumBanks, {Reply::Abort});
  EXPECT_EQ(doc.text, "");
  EXPECT_EQ(doc.files.opens, 2) << "no bank after the aborted one is opened";
}

// Records the progress of a build and cancels it before the bank-th bank.
class CancellingPrompt final : public ScriptedPrompt {
 public:
  // Banks are counted from 1, so a cancelAt of 0 never matches and the prompt only records.
  explicit CancellingPrompt(int cancelAt) : cancelAt_(cancelAt) {}
  bool Progress(int bank, int count, const std::string& path) override {
    // Recorded before the answer is given, so the cancelled bank's step is in the list as well.
    steps.push_back(std::to_string(bank) + "/" + std::to_string(count) + " " + path);
    return bank != cancelAt_;
  }
  Strings steps;

 private:
  int cancelAt_;
};

TEST(Document, ProgressNamesEachBankAndCancellingEndsAsAbort) {
  MemoryFiles files;
  files.Put("c:\\gm.sf2", GmBank());
  files.Put("d:\\kit.sf2", KitBank());
  const std::vector<TCardEntry> cards{{"AWE32", {{0, "c:\\gm.sf2"}, {1, "d:\\kit.sf2"}}}, {"AWE64", {{0, "c:\\gm.sf2"}}}};

  CancellingPrompt whole(0);
  EXPECT_NE(DocumentBuilder(cards, whole, files).Build(NoteNameMode::DrumBanks), "");
  // The count covers the banks of all cards, and a file used by two cards counts twice.
  EXPECT_EQ(whole.steps, (Strings{"1/3 c:\\gm.sf2", "2/3 d:\\kit.sf2", "3/3 c:\\gm.sf2"}));

  CancellingPrompt cancelled(2);
  EXPECT_EQ(DocumentBuilder(cards, cancelled, files).Build(NoteNameMode::DrumBanks), "");
  EXPECT_EQ(cancelled.steps.size(), 2u);
  // Three opens belong to the whole build and one to the cancelled one. Progress is therefore
  // asked before its bank is opened, and a repeated file is opened again each time.
  EXPECT_EQ(files.opens, 4) << "no bank is opened once the build is cancelled";
}

// Fails the first open of each path, as a file that is busy at first would.
class FirstOpenFails : public FileOpener {
 public:
  // Only a reference is kept, so the wrapped opener must outlive this one.
  explicit FirstOpenFails(const FileOpener& files) : files_(files) {}
  std::unique_ptr<ReadOnlyFile> Open(const std::string& path) const override {
    // insert reports true only for a path not seen before. That first try gives null, as for a
    // file that cannot be opened, and later tries reach the real opener.
    return tried_.insert(path).second ? nullptr : files_.Open(path);
  }

 private:
  const FileOpener& files_;
  // Mutable because Open is const but has to remember the paths it was asked for.
  mutable std::set<std::string> tried_;
};

// Names are written once per file, at its first use. A skipped use must not count as that one:
// bank 3 fails here, and bank 4, the same path, has to bring the names. Otherwise its definition
// would refer to sections that do not exist.
TEST(Document, ABankSkippedAtItsFirstOccurrenceGivesItsNamesWhenReadLater) {
  MemoryFiles files;
  files.Put("d:\\drums\\tr808.sf2", KitBank());
  const FirstOpenFails flaky(files);
  ScriptedPrompt prompt;
  const std::vector<TCardEntry> cards{{"AWE32", {{3, "d:\\drums\\tr808.sf2"}, {4, "d:\\drums\\tr808.sf2"}}}};
  const Strings lines = Lines(DocumentBuilder(cards, prompt, flaky).Build(NoteNameMode::DrumBanks));
  EXPECT_EQ(Between(lines, ".Patch Names", Separator), (Strings{"", "[tr808/128]", "5=TR808 (tr808)", ""}));
  EXPECT_EQ(Between(lines, ".Note Names", Separator),
            (Strings{"", "[TR808 (tr808)]", "36=Tr Kick", "40=Tr Snare", ""}));
  EXPECT_EQ(Between(lines, "[AWE32 / 10]", ""),
            (Strings{"BankSelMethod=1", "Control=Awe32/64 Controllers", "RPN=Awe32/64 RPN", "NRPN=Awe32/64 NRPN",
                     "Patch[4]=tr808/128", "Key[4,5]=TR808 (tr808)"}));
  // The heading lists only banks that were read, so the skipped number 3 is absent.
  EXPECT_EQ(std::count(lines.begin(), lines.end(), ";     003 - d:\\drums\\tr808.sf2"), 0);
  EXPECT_EQ(std::count(lines.begin(), lines.end(), ";     004 - d:\\drums\\tr808.sf2"), 1);
}

// The patch names belong to the file and are written once, however many numbers it is loaded at.
// The heading lists both numbers, even though bank 1000 adds nothing to the definition.
TEST(Document, OneFileAtTwoBankNumbersStandsOnceWithBothDefinitions) {
  const Document doc({{"AWE32", {{0, "d:\\drums\\tr808.sf2"}, {1000, "d:\\drums\\tr808.sf2"}}}}, NoteNameMode::DrumBanks);
  const Strings lines = Lines(doc.text);
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "[tr808/128]"), 1);
  EXPECT_EQ(Between(lines, "NRPN=Awe32/64 NRPN", ""),
            (Strings{"Patch[0]=tr808/128", "Key[0,5]=TR808 (tr808)"}))
      << "bank 1000 lets nothing through";
  EXPECT_EQ(std::count(lines.begin(), lines.end(), ";     1000 - d:\\drums\\tr808.sf2"), 1);
}

// Files loaded at one bank of a card give one section per MIDI bank, of
// the melodic channels and of channel 10: the file loaded later names a
// program both hold, and only its note names stand for it.
TEST(Document, FilesAtOneBankGiveOneSectionTheLaterNamingWhatBothHold) {
  MemoryFiles files;
  files.Put("c:\\gm.sf2", GmBank());
  files.Put("d:\\tr808.sf2", KitBank());
  Sf2Writer w;
  // One instrument serves both presets of the late file. They take program 0 in the melodic bank
  // and in the drum bank, the same places as Piano and Standard in gm.sf2.
  const int kit = w.AddKeyedInstrument("Late", {{40, 40, "Late Clap"}});
  w.AddPreset("Late Piano", 0, 0, {{Instrument(kit)}});
  w.AddPreset("Late Kit", 128, 0, {{Instrument(kit)}});
  files.Put("e:\\late.sf2", w.Bytes());
  ScriptedPrompt prompt;
  const std::vector<TCardEntry> cards{{"AWE [64]", {{0, "c:\\gm.sf2"}, {0, "d:\\tr808.sf2"}, {0, "e:\\late.sf2"}}}};
  const Strings lines = Lines(DocumentBuilder(cards, prompt, files).Build(NoteNameMode::DrumBanks));
  // The sections are named after the card and not a file, because they mix several files. At
  // program 0 the later file wins in both; program 5 is held by tr808 alone and stays.
  EXPECT_EQ(Between(lines, ".Patch Names", Separator),
            (Strings{"", "[AWE (64)/000]", "0=Late Piano (late)", "", "[AWE (64)/128]", "0=Late Kit (late)",
                     "5=TR808 (tr808)", ""}));
  // The note names of Standard are gone with its program. The rest follow the order of loading,
  // not of program number, so TR808 at 5 comes before Late Kit at 0.
  EXPECT_EQ(Between(lines, ".Note Names", Separator),
            (Strings{"", "[TR808 (tr808)]", "36=Tr Kick", "40=Tr Snare", "", "[Late Kit (late)]", "40=Late Clap", ""}));
  EXPECT_EQ(Between(lines, "[AWE (64) / x]", ""),
            (Strings{"BankSelMethod=1", "Control=Awe32/64 Controllers", "RPN=Awe32/64 RPN", "NRPN=Awe32/64 NRPN",
                     "Patch[0]=AWE (64)/000"}));
  // A single Patch line covers the three files, and the Key lines keep the order of the note name
  // sections.
  EXPECT_EQ(Between(lines, "[AWE (64) / 10]", ""),
            (Strings{"BankSelMethod=1", "Control=Awe32/64 Controllers", "RPN=Awe32/64 RPN", "NRPN=Awe32/64 NRPN",
                     "Patch[0]=AWE (64)/128", "Key[0,5]=TR808 (tr808)", "Key[0,0]=Late Kit (late)"}));
}

}  // namespace
