// The MIDI Name Document, read back by libxml2 and checked against the MMA's DTD.

#include <gtest/gtest.h>

#include <filesystem>

#include "ins/ForeignText.h"
#include "ins/DocumentBuilder.h"
#include "ins/MidnamText.h"
#include "tests/support/FormatFixture.h"
#include "tests/support/MemoryFiles.h"
#include "tests/support/MidnamReader.h"
#include "tests/support/Slurp.h"

namespace {

TEST(MidnamText, TinyBankGivesTheHandWrittenDocument) {
  TinyDocument tiny;
  const std::string text = MidnamText(tiny.document);
  EXPECT_EQ(text, Slurp(BANKSCRIBER_EXPECTED_FORMATS "tiny.midnam"));
  EXPECT_EQ(MidnamProblems(text), "");
}

TEST(MidnamText, TheDtdCheckFindsWhatIsMissing) {
  std::string text = MidnamText(TinyDocument().document);
  text.replace(text.find("<Model>Tiny</Model>"), 19, "");
  EXPECT_NE(MidnamProblems(text), "");
}

// Names from bank files and cards may hold anything: each comes back as
// itself in UTF-8, without its control characters, and the file stays valid.
TEST(MidnamText, EscapesNamesAndWritesThemAsUtf8WithoutControlCharacters) {
  const std::string card = "A&B <\"AWE\"> 'x'\x01", kit = "Kit & <\xE9>\x1F", bank = "b\"&'/0\x7F",
                    patch = "P<\x93q\x94>&", key = "K&\x02<\x80>";
  InstrumentDocument document;
  document.patchSections.Open(bank);
  document.patchSections.Add(5, 5, patch);
  document.noteSections.Open(kit);
  document.noteSections.Add(36, 37, key);
  CardDefinitions& definitions = document.definitions.emplace_back();
  definitions.heading = card;
  definitions.drum = {{DefinitionRef::Patch, 3, 0, 0}, {DefinitionRef::Key, 3, 5, 0}};

  const std::string text = MidnamText(document);
  EXPECT_EQ(MidnamProblems(text), "");
  const MidnamNames names = ReadMidnam(text);
  const std::string set = Utf8Name(card) + " / 10";
  EXPECT_EQ(names.models, std::set<std::string>{Utf8Name(card)});
  EXPECT_EQ(names.patches, (PatchSet{{set, 3, 5, Utf8Name(patch)}}));
  EXPECT_EQ(names.uses, (UsesSet{{set, 3, 5, Utf8Name(kit)}}));
  EXPECT_EQ(names.notes, (NoteSet{{Utf8Name(kit), 36, Utf8Name(key)}, {Utf8Name(kit), 37, Utf8Name(key)}}));
  EXPECT_EQ(Utf8Name(key), "K&<\xE2\x82\xAC>");
}

std::string MidnamOf(const std::vector<TCardEntry>& cards, NoteNameMode mode, const FileOpener& files = DiskFiles()) {
  ScriptedPrompt prompt;
  const std::optional<InstrumentDocument> document = DocumentBuilder(cards, prompt, files).BuildDocument(mode);
  return document ? MidnamText(*document) : std::string();
}

// Cards sharing a bank file: each device's mode stays its own as Ardour
// gathers them, every note name list stands once in the document, and
// three cards make a file well under twice one card's.
TEST(MidnamText, CardsSharingABankFileAreEachReadAsThemselves) {
  const std::string tim = "/usr/share/sounds/sf2/TimGM6mb.sf2";
  if (!std::filesystem::exists(tim)) GTEST_SKIP() << "Debian's SoundFonts are not installed";
  const std::string one = MidnamOf({{"A", {{0, tim}}}}, NoteNameMode::Multilayered);
  const std::string three = MidnamOf({{"A", {{0, tim}}}, {"B", {{0, tim}}}, {"C", {{0, tim}}}}, NoteNameMode::Multilayered);
  EXPECT_EQ(MidnamProblems(three), "");
  EXPECT_EQ(ReaderFaults(three), std::vector<std::string>{});
  EXPECT_EQ(ReadMidnam(three).notes, ReadMidnam(one).notes);
  EXPECT_LT(three.size(), one.size() * 3 / 2);
}

// Two kits whose names differ only in their bytes, Windows-1252 and UTF-8,
// in files of one base name, become two note name lists.
TEST(MidnamText, NamesThatMeetInUtf8StandApart) {
  MemoryFiles files;
  for (const auto& [path, kit] : {std::pair{"/a/k.sf2", "\xE9t\xE9"}, {"/b/k.sf2", "\xC3\xA9t\xC3\xA9"}}) {
    Sf2Writer w;
    w.AddPreset(kit, 128, 0, {{Instrument(w.AddKeyedInstrument(kit, {{36, 36, std::string(kit) + " kick"}}))}});
    files.Put(path, w.Bytes());
  }
  const std::string text = MidnamOf({{"AWE", {{0, "/a/k.sf2"}, {1, "/b/k.sf2"}}}}, NoteNameMode::DrumBanks, files);
  EXPECT_EQ(ReaderFaults(text), std::vector<std::string>{});
  const MidnamNames names = ReadMidnam(text);
  EXPECT_EQ(names.uses, (UsesSet{{"AWE / 10", 0, 0, "\xC3\xA9t\xC3\xA9 (k)"}, {"AWE / 10", 1, 0, "\xC3\xA9t\xC3\xA9 (k) #2"}}));
  EXPECT_EQ(names.notes.size(), 2u);
}

}  // namespace
