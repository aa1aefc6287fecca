// The three formats name the same things: the .ins text, the MIDI Name
// Document and REAPER's files, each read back on its own, agree on every
// (card, bank, program, name) and every (section, key, name), on Debian's
// SoundFonts in every mode. Every MIDI Name Document is valid against the DTD.

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <regex>

#include "ins/ForeignText.h"
#include "ins/INSfile.h"
#include "ins/InsText.h"
#include "ins/MidnamText.h"
#include "ins/ReaperText.h"
#include "tests/support/Lines.h"
#include "tests/support/MidnamReader.h"
#include "tests/support/ScriptedPrompt.h"

namespace {

const std::string Sf2 = "/usr/share/sounds/sf2/";

// What a .ins text names, read from its lines alone.
struct InsNames {
  PatchSet patches;  // (definition, bank select or -1, program, name)
  UsesSet uses;      // (definition, bank select or -1, program, note section)
  NoteSet notes;     // (note section, key, name)
  std::set<std::tuple<int, int, std::string>> melodic;  // (bank, program, name) of all melodic definitions
};

InsNames ReadIns(const std::string& text) {
  const std::regex heading(R"(\[(.*)\])"), entry(R"((\d+)=(.*))"), run(R"((.*) \((\d+)-(\d+)\))"),
      patch(R"(Patch\[(\d+)\]=(.*))"), key(R"(Key\[(\d+),(\d+)\]=(.*))");
  std::map<std::string, std::map<int, std::string>> patchSections;
  InsNames names;
  std::string part, section;
  std::smatch m;
  for (const std::string& line : Lines(text)) {
    if (line.starts_with(".")) part = line;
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
      const int bank = std::stoi(m[1]), select = bank <= 127 ? bank : -1;
      for (const auto& [program, name] : patchSections.at(m[2])) {
        names.patches.insert({Utf8Name(section), select, program, name});
        if (section.ends_with(" / x")) names.melodic.insert({bank, program, name});
      }
    } else if (part == ".Instrument Definitions" && std::regex_match(line, m, key)) {
      const int bank = std::stoi(m[1]);
      names.uses.insert({Utf8Name(section), bank <= 127 ? bank : -1, std::stoi(m[2]), Utf8Name(m[3].str())});
    }
  }
  return names;
}

// The .reabank's melodic banks and the note files' keys, by the sections the
// bank file's comments tie them to.
struct ReaperNames {
  std::set<std::tuple<int, int, std::string>> melodic;
  NoteSet notes;
};

ReaperNames ReadReaper(const std::vector<NamedText>& files) {
  const std::regex bank(R"(Bank (\d+) 0 .*)"), entry(R"((\d+) (.*))"), uses(R"(// Channel 10, .*: note names in (.*))"),
      head(R"(# MIDI note/CC name map: (.*))");
  ReaperNames names;
  int current = -1;
  std::smatch m;
  for (const std::string& line : Lines(files.at(0).text)) {
    if (std::regex_match(line, m, bank)) current = std::stoi(m[1]);
    else if (line.starts_with("//") || line.empty()) current = line.empty() ? current : -1;
    else if (std::regex_match(line, m, entry) && current >= 0) names.melodic.insert({current, std::stoi(m[1]), m[2]});
  }
  for (std::size_t i = 1; i < files.size(); ++i) {
    std::string section;
    for (const std::string& line : Lines(files[i].text)) {
      if (std::regex_match(line, m, head)) section = m[1];
      else if (std::regex_match(line, m, entry)) names.notes.insert({section, std::stoi(m[1]), m[2]});
    }
  }
  return names;
}

TEST(Formats, AgreeOnDebiansSoundFontsInEveryModeAndTheNameDocumentIsValid) {
  if (!std::filesystem::exists(Sf2 + "FluidR3_GM.sf2") || !std::filesystem::exists(Sf2 + "TimGM6mb.sf2"))
    GTEST_SKIP() << "Debian's SoundFonts are not installed";
  const std::vector<TCardEntry> cards{
      {"AWE64 [Gold]", {{0, Sf2 + "FluidR3_GM.sf2"}, {1, Sf2 + "TimGM6mb.sf2"}, {128, Sf2 + "Red_Zeppelin_4_LV2.sf2"}}},
      {"Second & <card>", {{0, Sf2 + "TimGM6mb.sf2"}, {5, Sf2 + "Black_Pearl_4_LV2.sf2"}}}};
  for (const TNoteNameMode mode : {nmDrumBanks, nmAutoDrums, nmMultilayered}) {
    ScriptedPrompt prompt{Reply::Yes};
    const std::optional<InstrumentDocument> document = TINSfile(cards, prompt).BuildDocument(mode);
    ASSERT_TRUE(document);
    const InsNames ins = ReadIns(InsText(*document));
    ASSERT_FALSE(ins.patches.empty());
    ASSERT_FALSE(ins.notes.empty());

    const std::string midnam = MidnamText(*document);
    EXPECT_EQ(MidnamProblems(midnam), "") << "mode " << mode;
    const MidnamNames named = ReadMidnam(midnam);
    EXPECT_EQ(named.patches, ins.patches) << "mode " << mode;
    EXPECT_EQ(named.uses, ins.uses) << "mode " << mode;
    EXPECT_EQ(named.notes, ins.notes) << "mode " << mode;

    const ReaperNames reaper = ReadReaper(ReaperFiles(*document, "out.reabank"));
    EXPECT_EQ(reaper.melodic, ins.melodic) << "mode " << mode;
    EXPECT_EQ(reaper.notes, ins.notes) << "mode " << mode;
  }
}

}  // namespace
