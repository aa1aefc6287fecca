// The MIDI Name Document, read back by libxml2 and checked against the MMA's DTD.

#include <gtest/gtest.h>

#include "ins/ForeignText.h"
#include "ins/MidnamText.h"
#include "tests/support/FormatFixture.h"
#include "tests/support/MidnamReader.h"
#include "tests/support/Slurp.h"

namespace {

TEST(MidnamText, TinyBankGivesTheHandWrittenDocument) {
  TinyDocument tiny;
  const std::string text = MidnamText(tiny.document);
  EXPECT_EQ(text, Slurp(BANKSCRIBER_SOURCE_DIR "/tests/data/formats/tiny.midnam"));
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

}  // namespace
