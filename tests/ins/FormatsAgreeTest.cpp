// The four formats name the same things: the .ins text, the MIDI Name
// Document, REAPER's files and MusE's instrument definitions, each read back
// on its own, agree on every (card, bank, program, name) and every (section,
// key, name), on Debian's SoundFonts in every mode (two files at one bank of a
// card among them), a synthesizer card in each of its bank select modes too.
// Every MIDI Name Document is valid against the DTD and read by Ardour's and
// Qtractor's rules as it is meant; MusE names no key of a kit with a name of
// its own.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <regex>

#include "ins/ForeignText.h"
#include "ins/DocumentBuilder.h"
#include "ins/InsText.h"
#include "ins/MidnamText.h"
#include "ins/MuseText.h"
#include "ins/ReaperText.h"
#include "tests/support/Lines.h"
#include "tests/support/MidnamReader.h"
#include "tests/support/MuseReader.h"
#include "tests/support/RealInventories.h"
#include "tests/support/ScriptedPrompt.h"

namespace {

// What a .ins text names, read from its lines alone.
struct InsNames {
  PatchSet patches;  // (definition, bank select or -1, program, name)
  UsesSet uses;      // (definition, bank select or -1, program, note section)
  NoteSet notes;     // (note section, key, name)
  // (controller 0, controller 32, program, name) of all melodic definitions
  std::set<std::tuple<int, int, int, std::string>> melodic;
  // (controller 0, controller 32, program, note section) of the same
  std::set<std::tuple<int, int, int, std::string>> melodicUses;
};

// The bank number a sequencer sends: controller 0 alone up to 127, or with
// the bank method 0 controllers 0 and 32 joined, up to 16383.
int BankSelect(int bank, int method) { return bank <= (method == 0 ? 16383 : 127) ? bank : -1; }

InsNames ReadIns(const std::string& text) {
  const std::regex heading(R"(\[(.*)\])"), entry(R"((\d+)=(.*))"), run(R"((.*) \((\d+)-(\d+)\))"),
      patch(R"(Patch\[(\d+)\]=(.*))"), key(R"(Key\[(\d+),(\d+)\]=(.*))"), method(R"(BankSelMethod=(\d+))");
  std::map<std::string, std::map<int, std::string>> patchSections;
  InsNames names;
  std::string part, section;
  int bankMethod = 1;
  std::smatch m;
  for (const std::string& line : Lines(text)) {
    if (line.starts_with(".")) part = line;
    else if (std::regex_match(line, m, method)) bankMethod = std::stoi(m[1]);
    else if (std::regex_match(line, m, heading)) section = m[1];
    else if (part == ".Patch Names" && std::regex_match(line, m, entry))
      patchSections[section][std::stoi(m[1])] = Utf8Name(m[2].str());
    else if (part == ".Note Names" && std::regex_match(line, m, entry)) {
      const int first = std::stoi(m[1]);
      std::string name = m[2];
      int last = first;
      if (std::smatch r; std::regex_match(name, r, run) && std::stoi(r[2]) == first) {
        last = std::stoi(r[3]);
        name = r[1];
      }
      for (int k = first; k <= last; ++k) names.notes.insert({Utf8Name(section), k, Utf8Name(name)});
    } else if (part == ".Instrument Definitions" && std::regex_match(line, m, patch)) {
      const int bank = std::stoi(m[1]), select = BankSelect(bank, bankMethod);
      const auto [msb, lsb] = bankMethod == 0 ? std::pair{bank / 128, bank % 128} : std::pair{bank, 0};
      for (const auto& [program, name] : patchSections.at(m[2])) {
        names.patches.insert({Utf8Name(section), select, program, name});
        if (section.ends_with(" / x")) names.melodic.insert({msb, lsb, program, name});
      }
    } else if (part == ".Instrument Definitions" && std::regex_match(line, m, key)) {
      const int bank = std::stoi(m[1]);
      names.uses.insert({Utf8Name(section), BankSelect(bank, bankMethod), std::stoi(m[2]), Utf8Name(m[3].str())});
      const auto [msb, lsb] = bankMethod == 0 ? std::pair{bank / 128, bank % 128} : std::pair{bank, 0};
      if (section.ends_with(" / x")) names.melodicUses.insert({msb, lsb, std::stoi(m[2]), Utf8Name(m[3].str())});
    }
  }
  return names;
}

// The .reabank's melodic banks and the note files' keys, by the sections the
// bank file's comments tie them to. REAPER passes over a comment line.
struct ReaperNames {
  std::set<std::tuple<int, int, int, std::string>> melodic;  // (MSB, LSB, program, name)
  std::set<std::tuple<int, int, int, std::string>> melodicUses;  // (MSB, LSB, program, note section)
  NoteSet notes;
};

ReaperNames ReadReaper(const std::vector<NamedText>& files) {
  const std::regex bank(R"(Bank (\d+) (\d+) .*)"), entry(R"((\d+) (.*))"),
      uses(R"(// program (\d+): note names in (.*))"), head(R"(# MIDI note/CC name map: (.*))");
  ReaperNames names;
  std::map<std::string, std::string> sectionOf;  // by note file
  for (std::size_t i = 1; i < files.size(); ++i) {
    std::smatch m;
    if (files[i].fileName.ends_with(".txt") && std::regex_search(files[i].text, m, head)) sectionOf[files[i].fileName] = m[1];
  }
  int msb = -1, lsb = -1;
  std::smatch m;
  for (const std::string& line : Lines(files.at(0).text)) {
    if (std::regex_match(line, m, bank)) msb = std::stoi(m[1]), lsb = std::stoi(m[2]);
    else if (std::regex_match(line, m, uses)) names.melodicUses.insert({msb, lsb, std::stoi(m[1]), sectionOf.at(m[2])});
    else if (line.starts_with("//")) continue;
    else if (line.empty() && msb >= 0) continue;
    else if (std::regex_match(line, m, entry) && msb >= 0) names.melodic.insert({msb, lsb, std::stoi(m[1]), m[2]});
  }
  for (std::size_t i = 1; i < files.size(); ++i) {
    if (!files[i].fileName.ends_with(".txt")) continue;
    std::string section;
    for (const std::string& line : Lines(files[i].text)) {
      if (std::regex_match(line, m, head)) section = m[1];
      else if (std::regex_match(line, m, entry)) names.notes.insert({section, std::stoi(m[1]), m[2]});
    }
  }
  return names;
}

// (definition, bank select or -1, program, key, name) of every key named.
using KeySet = std::set<std::tuple<std::string, int, int, int, std::string>>;

// The keys the .ins names for each program that uses a note section.
KeySet InsKeys(const InsNames& ins) {
  std::multimap<std::string, std::pair<int, std::string>> sections;
  for (const auto& [section, key, name] : ins.notes) sections.emplace(section, std::pair(key, name));
  KeySet keys;
  for (const auto& [definition, select, program, section] : ins.uses) {
    const auto [from, to] = sections.equal_range(section);
    for (auto note = from; note != to; ++note)
      keys.insert({definition, select, program, note->second.first, note->second.second});
  }
  return keys;
}

// What MusE shows of an .idf, in the .ins's terms: the patches of melodic
// tracks and, of the groups with drum patches alone, those of drum tracks on
// channel 10; the keys of each drum patch on its channel (10 for those
// groups, another for the melodic presets offered as drum patches), and how
// many keys MusE would name itself.
struct MuseAsIns {
  PatchSet patches;
  KeySet keys;
  int ownNames = 0;
};

MuseAsIns ReadMuseAsIns(const std::string& text) {
  MuseAsIns names;
  for (const MuseInstrumentRead& instrument : ReadMuse({text})) {
    EXPECT_TRUE(instrument.name.starts_with("Bankscriber ")) << instrument.name;
    const std::string card = instrument.name.substr(std::string("Bankscriber ").size());
    std::set<int> melodicGroups;
    for (const MusePatchRead& patch : instrument.patches)
      if (!patch.drum) melodicGroups.insert(patch.groupIndex);
    for (const MusePatchRead& patch : instrument.patches) {
      const bool drums = !melodicGroups.contains(patch.groupIndex);
      const std::string definition = card + (drums ? " / 10" : " / x");
      const int select = patch.hbank < 0 ? -1 : patch.lbank < 0 ? patch.hbank : patch.hbank * 128 + patch.lbank;
      if (!patch.drum || drums) names.patches.insert({definition, select, patch.program, patch.name});
      if (!patch.drum) continue;
      const std::array<std::string, 128>* map = instrument.DrumMap(drums ? 9 : 0, patch.Number());
      if (!map) {
        names.ownNames += 128;
        continue;
      }
      for (int key = 0; key < 128; ++key) {
        if ((*map)[key] == MuseOwnName) ++names.ownNames;
        else if (!(*map)[key].empty()) names.keys.insert({definition, select, patch.program, key, (*map)[key]});
      }
    }
  }
  return names;
}

// The formats of one document agree; the bank number beyond, when not -1,
// is one the synthesizer card's melodic definition has to name.
void ExpectAgreement(const std::vector<TCardEntry>& cards, const std::optional<SynthPlay>& play, NoteNameMode mode,
                     int beyond = -1) {
  ScriptedPrompt prompt{Reply::Yes};
  std::vector<Card> played;  // every card played by the synthesizer, or none
  for (const TCardEntry& card : cards) played.push_back({card, play});
  DocumentBuilder file(played, prompt);
  const std::optional<InstrumentDocument> document = file.BuildDocument(mode);
  ASSERT_TRUE(document);
  const InsNames ins = ReadIns(InsText(*document));
  ASSERT_FALSE(ins.patches.empty());
  ASSERT_FALSE(ins.notes.empty());
  if (beyond >= 0) {
    EXPECT_TRUE(std::ranges::any_of(ins.patches, [&](const auto& p) {
      return std::get<0>(p) == "Qsynth: Qsynth1 / x" && std::get<1>(p) == beyond;
    }));
  }

  const std::string midnam = MidnamText(*document);
  EXPECT_EQ(MidnamProblems(midnam), "") << "mode " << static_cast<int>(mode);
  EXPECT_EQ(ReaderFaults(midnam), std::vector<std::string>{}) << "mode " << static_cast<int>(mode);
  const MidnamNames named = ReadMidnam(midnam);
  EXPECT_EQ(named.patches, ins.patches) << "mode " << static_cast<int>(mode);
  EXPECT_EQ(named.uses, ins.uses) << "mode " << static_cast<int>(mode);
  EXPECT_EQ(named.notes, ins.notes) << "mode " << static_cast<int>(mode);

  const ReaperNames reaper = ReadReaper(ReaperFiles(*document, "out.reabank"));
  EXPECT_EQ(reaper.melodic, ins.melodic) << "mode " << static_cast<int>(mode);
  EXPECT_EQ(reaper.melodicUses, ins.melodicUses) << "mode " << static_cast<int>(mode);
  EXPECT_EQ(reaper.notes, ins.notes) << "mode " << static_cast<int>(mode);

  const MuseAsIns muse = ReadMuseAsIns(MuseText(*document));
  EXPECT_EQ(muse.patches, ins.patches) << "mode " << static_cast<int>(mode);
  EXPECT_EQ(muse.keys, InsKeys(ins)) << "mode " << static_cast<int>(mode);
  EXPECT_EQ(muse.ownNames, 0) << "mode " << static_cast<int>(mode);
}

TEST(Formats, AgreeOnDebiansSoundFontsInEveryModeAndTheNameDocumentIsValid) {
  if (!HaveDebiansSoundFonts()) GTEST_SKIP() << "Debian's SoundFonts are not installed";
  for (const NoteNameMode mode : {NoteNameMode::DrumBanks, NoteNameMode::AutoDrums, NoteNameMode::Multilayered}) ExpectAgreement(TwoCards, {}, mode);
}

// The synthesizer's banks beyond controller 0: above 127 in mma, the drum
// kits at 127 × 128 in xg, and only bank 0 in gm.
TEST(Formats, AgreeOnASynthesizerCardInEachBankSelectMode) {
  if (!HaveDebiansSoundFonts()) GTEST_SKIP() << "Debian's SoundFonts are not installed";
  for (const auto& [select, beyond] : {std::pair{BankSelectMode::Gs, -1}, std::pair{BankSelectMode::Mma, 130},
                                       std::pair{BankSelectMode::Xg, 127 * 128}, std::pair{BankSelectMode::Gm, -1}}) {
    SCOPED_TRACE("bank select mode " + std::to_string(static_cast<int>(select)));
    ExpectAgreement({SynthCard}, {SynthPlay{WinningFont::LastLoaded, select, {}}}, NoteNameMode::Multilayered, beyond);
  }
}

}  // namespace
