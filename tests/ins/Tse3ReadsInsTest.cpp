// TSE3, a reader of Cakewalk instrument definitions that this project did not
// write, reads back the .ins texts of Debian's SoundFonts: every definition,
// and for each of its banks and programs the names the document gives, for
// each key the note names.

#include <gtest/gtest.h>
#include <tse3/ins/Instrument.h>

#include <fstream>
#include <list>
#include <memory>

#include "ins/DocumentBuilder.h"
#include "ins/InsText.h"
#include "tests/support/Lines.h"
#include "tests/support/RealInventories.h"
#include "tests/support/ScriptedPrompt.h"
#include "tests/support/Sf2Writer.h"

// TSE3 never frees what it reads (its instruments' sections): the leak
// checker of the sanitizer builds passes over allocations made in it.
extern "C" const char* __lsan_default_suppressions();
extern "C" const char* __lsan_default_suppressions() { return "leak:libtse3\n"; }

namespace {

// TSE3 keeps a section's names in a table of 128 and writes past it for
// the NRPN numbers from 16256 that the AWE's controllers use (Cakewalk's
// format allows them), so it reads a copy of the text without the
// definitions' NRPN lines.
std::string WithoutNrpnLines(const std::string& text) {
  std::string copy;
  for (const std::string& line : Lines(text))
    if (!line.starts_with("NRPN=")) copy += line + "\r\n";
  return copy;
}

// The name a key or program has in TSE3's reading of a section: the
// document's entry names a run of keys by its first, the run after the name.
std::vector<std::string> Expected(const NameSectionView& section) {
  std::vector<std::string> names(128);
  for (const NameEntry& entry : section.Entries()) {
    std::string name(section.Text(entry));
    if (entry.first != entry.last)
      name += " (" + std::to_string(entry.first) + "-" + std::to_string(entry.last) + ")";
    names[entry.first] = name;
  }
  return names;
}

std::vector<std::string> Read(const TSE3::Ins::InstrumentData& data) {
  std::vector<std::string> names(128);
  for (std::size_t i = 0; i < names.size(); ++i) names[i] = data.name(i);
  return names;
}

void ExpectTse3Reads(const std::vector<TCardEntry>& cards, const std::optional<SynthPlay>& play,
                     NoteNameMode mode) {
  ScriptedPrompt prompt{Reply::Abort};
  std::vector<Card> played;  // every card played by the synthesizer, or none
  for (const TCardEntry& card : cards) played.push_back({card, play});
  DocumentBuilder file(played, prompt);
  const std::optional<InstrumentDocument> document = file.BuildDocument(mode);
  ASSERT_TRUE(document);
  const std::string path = WriteTempFile("tse3.ins", {});
  std::ofstream(path, std::ios::binary) << WithoutNrpnLines(InsText(*document));

  TSE3::Ins::CakewalkInstrumentFile ins(path);
  std::list<std::string> titles;
  for (const bool drums : {false, true})
    for (const CardDefinitions& card : document->definitions)
      if (!(drums ? card.drum : card.melodic).empty()) titles.push_back(card.heading + (drums ? " / 10" : " / x"));
  ASSERT_EQ(ins.instruments(), titles);

  for (const bool drums : {false, true}) {
    for (const CardDefinitions& card : document->definitions) {
      const std::vector<DefinitionRef>& refs = drums ? card.drum : card.melodic;
      if (refs.empty()) continue;
      const std::string title = card.heading + (drums ? " / 10" : " / x");
      SCOPED_TRACE(title);
      const std::unique_ptr<TSE3::Ins::Instrument> instrument(ins.instrument(title));
      EXPECT_EQ(instrument->bankSelMethod(), card.bankSelMethod);
      std::size_t patches = 0, keys = 0;
      for (const DefinitionRef& ref : refs) {
        if (ref.kind == DefinitionRef::Patch) {
          ++patches;
          const TSE3::Ins::PatchData* read = instrument->patchForBank(ref.bank);
          ASSERT_NE(read, nullptr) << "bank " << ref.bank;
          EXPECT_EQ(Read(*read), Expected(document->patchSections[ref.section])) << "bank " << ref.bank;
        } else {
          ++keys;
          const TSE3::Ins::NoteData* read = instrument->keyForVoice(TSE3::Ins::Voice(ref.bank, ref.program));
          ASSERT_NE(read, nullptr) << "bank " << ref.bank << ", program " << ref.program;
          EXPECT_EQ(Read(*read), Expected(document->noteSections[ref.section]))
              << "bank " << ref.bank << ", program " << ref.program;
        }
      }
      EXPECT_EQ(instrument->numBanks(), patches);
      EXPECT_EQ(instrument->numKeys(), keys);
    }
  }
}

TEST(Tse3, ReadsTheCardsOfDebiansSoundFontsInEveryMode) {
  if (!HaveDebiansSoundFonts()) GTEST_SKIP() << "Debian's SoundFonts are not installed";
  for (const NoteNameMode mode : {NoteNameMode::DrumBanks, NoteNameMode::AutoDrums, NoteNameMode::Multilayered}) {
    SCOPED_TRACE("mode " + std::to_string(static_cast<int>(mode)));
    ExpectTse3Reads(TwoCards, {}, mode);
    // Files at bank numbers that let other file banks through, sharing banks.
    ExpectTse3Reads({{"AWE32", {{120, Sf2 + "FluidR3_GM.sf2"}, {1, Sf2 + "TimGM6mb.sf2"}, {0, Sf2 + "FluidR3_GM.sf2"}}},
                     {"AWE64", {{-1, Sf2 + "TimGM6mb.sf2"}, {0, Sf2 + "TimGM6mb.sf2"}, {128, Sf2 + "FluidR3_GM.sf2"}}}},
                    {}, mode);
    for (const char* bank : {"TimGM6mb.sf2", "FluidR3_GM.sf2", "Red_Zeppelin_4_LV2.sf2", "Black_Pearl_4_LV2.sf2"})
      ExpectTse3Reads({{"AWE", {{0, Sf2 + bank}}}}, {}, mode);
  }
}

TEST(Tse3, ReadsASynthesizerCardInEachBankSelectMode) {
  if (!HaveDebiansSoundFonts()) GTEST_SKIP() << "Debian's SoundFonts are not installed";
  for (const BankSelectMode select : {BankSelectMode::Gs, BankSelectMode::Mma, BankSelectMode::Xg, BankSelectMode::Gm}) {
    SCOPED_TRACE("bank select mode " + std::to_string(static_cast<int>(select)));
    ExpectTse3Reads({SynthCard}, {SynthPlay{WinningFont::LastLoaded, select, {}}}, NoteNameMode::Multilayered);
  }
}

}  // namespace
