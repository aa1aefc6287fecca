// Real SoundFonts from Debian's packages, with FluidSynth as an independent
// reader of their preset headers.

#include <fluidsynth.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <set>

#include "ins/DocumentBuilder.h"
#include "tests/support/BankDocument.h"
#include "tests/support/ScriptedPrompt.h"

namespace {

// Checks documents built from installed SoundFonts, partly against what FluidSynth reports and
// partly against fixed lines. For the first, FluidSynth's presets and the document's patch lines
// are each reduced to a set of file bank, program and name, so that order and layout drop out and
// the two sets compare directly. For the second, one General MIDI bank and one drum kit are loaded
// at chosen bank numbers, and section heads, Patch lines and Key lines are pinned for each note
// name mode. The font files must already be installed, since nothing here supplies them.
const std::string Sf2Folder = "/usr/share/sounds/sf2/";

using Preset = std::tuple<int, int, std::string>;  // file bank, program, name

std::string Trimmed(std::string text) {
  // Without unsigned char, bytes from 128 up would be negative where char is signed, pass as
  // blanks and be cut from the ends of a name.
  auto space = [](unsigned char c) { return c <= ' '; };
  while (!text.empty() && space(text.back())) text.pop_back();
  text.erase(text.begin(), std::find_if_not(text.begin(), text.end(), space));
  return text;
}

// The presets FluidSynth finds, for the banks and programs a card can reach.
std::set<Preset> FluidSynthPresets(const std::string& path) {
  fluid_settings_t* settings = new_fluid_settings();
  fluid_settings_setint(settings, "synth.dynamic-sample-loading", 1);
  fluid_synth_t* synth = new_fluid_synth(settings);
  std::set<Preset> presets;
  const int id = fluid_synth_sfload(synth, path.c_str(), 0);
  // A failed load returns a negative id, leaves font null and so gives an empty set, which the
  // caller must reject.
  if (fluid_sfont_t* font = id >= 0 ? fluid_synth_get_sfont_by_id(synth, id) : nullptr) {
    fluid_sfont_iteration_start(font);
    while (fluid_preset_t* preset = fluid_sfont_iteration_next(font)) {
      const int bank = fluid_preset_get_banknum(preset), program = fluid_preset_get_num(preset);
      if (bank <= 128 && program <= 127) presets.insert({bank, program, Trimmed(fluid_preset_get_name(preset))});
    }
  }
  // The synthesizer goes first because it uses the settings until it is deleted. Its font goes
  // with it, so the names have to be copied into presets before this point.
  delete_fluid_synth(synth);
  delete_fluid_settings(settings);
  return presets;
}

BankDocument Bank(const std::string& path, NoteNameMode mode, int bankNumber = 0) {
  ScriptedPrompt prompt{Reply::Abort};
  return ReadBankDocument(mode, bankNumber, path, prompt);
}

std::set<Preset> OurPresets(const std::vector<std::string>& patchNames) {
  // The greedy .* makes the last slash and the last parenthesis count: "65=AltoSax (TB) v2.3
  // (TimGM6mb)" gives 65 and "AltoSax (TB) v2.3".
  const std::regex section(R"(\[.*/(\d+)\])"), name(R"((\d+)=(.*) \([^()]*\))");
  std::set<Preset> presets;
  int bank = -1;
  std::smatch match;
  for (const std::string& line : patchNames) {
    // A head sets the bank for the names after it. Its number is the file's own bank, as in
    // "[Red_Zeppelin_4_LV2/0]" for a file loaded at 1, so the set does not depend on the loading
    // number.
    if (std::regex_match(line, match, section)) bank = std::stoi(match[1]);
    else if (std::regex_match(line, match, name)) presets.insert({bank, std::stoi(match[1]), match[2]});
  }
  return presets;
}

std::vector<std::string> SectionHeads(const std::vector<std::string>& lines) {
  std::vector<std::string> heads;
  for (const std::string& line : lines)
    if (line.starts_with("[")) heads.push_back(line);
  return heads;
}

class RealBank : public testing::TestWithParam<const char*> {};

TEST_P(RealBank, PresetNamesAgreeWithFluidSynthAndNoteLinesAreWellFormed) {
  const std::string path = Sf2Folder + GetParam();
  ASSERT_TRUE(std::filesystem::exists(path)) << "installed by scripts/deps";
  const std::set<Preset> expected = FluidSynthPresets(path);
  ASSERT_FALSE(expected.empty());
  const std::regex single(R"((\d+)=.*)"), run(R"((\d+)=.* \((\d+)-(\d+)\))");
  for (const NoteNameMode mode : {NoteNameMode::DrumBanks, NoteNameMode::AutoDrums, NoteNameMode::Multilayered}) {
    SCOPED_TRACE(static_cast<int>(mode));
    const BankDocument bank = Bank(path, mode);
    ASSERT_EQ(bank.result, BankResult::Done);
    // One expected set serves all three modes, because a mode may change the note names but not
    // the patch names.
    EXPECT_EQ(OurPresets(bank.patch), expected);
    // Keys rise within every section, and every run is a real range.
    int previous = -1;
    std::smatch match;
    for (const std::string& line : bank.note) {
      if (line.empty() || line.starts_with("[")) {
        previous = -1;
        continue;
      }
      ASSERT_TRUE(std::regex_match(line, match, single)) << line;
      // Taken out before the next regex_match overwrites match.
      const int key = std::stoi(match[1]);
      int last = key;
      // A sample name can itself end in something like "(40-50)", so the suffix counts as a run
      // only if it starts at the line's own key: "36=Kick (36-40)" ends at 40, "36=Kick (40-50)"
      // at 36.
      if (std::regex_match(line, match, run) && std::stoi(match[2]) == key) last = std::stoi(match[3]);
      EXPECT_GT(key, previous) << line;
      EXPECT_LE(key, last) << line;
      EXPECT_LE(last, 127) << line;
      // The next key must lie beyond the whole run: after 0-59 it is 60 at the least, so
      // overlapping runs fail too.
      previous = last;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Debian, RealBank,
                         testing::Values("TimGM6mb.sf2", "FluidR3_GM.sf2", "Red_Zeppelin_4_LV2.sf2",
                                         "Black_Pearl_4_LV2.sf2"));

TEST(RealBanks, GeneralMidiBankInEachMode) {
  const std::string path = Sf2Folder + "TimGM6mb.sf2";
  const std::vector<std::string> kits = {"[Standard (TimGM6mb)]", "[Room (TimGM6mb)]",  "[Power (TimGM6mb)]",
                                         "[Electronic (TimGM6mb)]", "[TR 808 (TimGM6mb)]", "[Jazz (TimGM6mb)]",
                                         "[Brush (TimGM6mb)]",   "[Orchestra (TimGM6mb)]"};
  const BankDocument drums = Bank(path, NoteNameMode::DrumBanks, 0);
  EXPECT_EQ(SectionHeads(drums.note), kits);
  EXPECT_EQ(drums.melodic, std::vector<std::string>{"Patch[0]=TimGM6mb/0"});
  EXPECT_EQ(drums.drum[0], "Patch[0]=TimGM6mb/128");
  // The drum definition reaches file bank 128 under the loaded number, here 0, so this is the kit
  // at program 0 of bank 128.
  EXPECT_EQ(drums.drum[1], "Key[0,0]=Standard (TimGM6mb)");
  EXPECT_EQ(drums.drum.size(), 1 + kits.size()) << "the patch line and one key line per kit";

  // Autodetection finds the kits and two melodic presets with a lone key.
  const BankDocument autodetected = Bank(path, NoteNameMode::AutoDrums, 0);
  std::vector<std::string> autoHeads = {"[AltoSax (TB) v2.3 (TimGM6mb)]", "[Recorder (TimGM6mb)]"};
  autoHeads.insert(autoHeads.end(), kits.begin(), kits.end());
  EXPECT_EQ(SectionHeads(autodetected.note), autoHeads);
  EXPECT_EQ(autodetected.melodic, (std::vector<std::string>{"Patch[0]=TimGM6mb/0",
                                                                   "Key[0,65]=AltoSax (TB) v2.3 (TimGM6mb)",
                                                                   "Key[0,74]=Recorder (TimGM6mb)"}));
  // Multisampled presets, the kits among them, at bank 5: every section
  // names a preset of the file, and every key definition a section.
  const BankDocument multi = Bank(path, NoteNameMode::Multilayered, 5);
  std::set<std::string> presetHeads;
  for (const auto& [bank, program, name] : FluidSynthPresets(path)) presetHeads.insert("[" + name + " (TimGM6mb)]");
  const std::vector<std::string> multiHeads = SectionHeads(multi.note);
  for (const std::string& head : multiHeads) EXPECT_TRUE(presetHeads.contains(head)) << head;
  for (const std::string& kit : kits) EXPECT_NE(std::find(multiHeads.begin(), multiHeads.end(), kit), multiHeads.end());
  EXPECT_GT(multiHeads.size(), autoHeads.size());
  std::size_t keyDefinitions = 0;
  for (const std::vector<std::string>* defs : {&multi.melodic, &multi.drum})
    for (const std::string& line : *defs) keyDefinitions += line.starts_with("Key[");
  // Holds because no two presets of this bank share a section; a shared one would have several Key
  // lines.
  EXPECT_EQ(keyDefinitions, multiHeads.size());
  EXPECT_EQ(multi.melodic[0], "Patch[5]=TimGM6mb/0");
  EXPECT_EQ(multi.drum[1], "Key[5,0]=Standard (TimGM6mb)");
}

TEST(RealBanks, DrumKitBankInEachMode) {
  const std::string path = Sf2Folder + "Red_Zeppelin_4_LV2.sf2";
  // Its kit lies in melodic bank 0, so drum banks only gives no note names.
  const BankDocument drums = Bank(path, NoteNameMode::DrumBanks, 1);
  EXPECT_TRUE(drums.note.empty());
  EXPECT_EQ(drums.patch, (std::vector<std::string>{"", "[Red_Zeppelin_4_LV2/0]",
                                                          "0=Red_Zeppelin_4pc (Red_Zeppelin_4_LV2)"}));
  EXPECT_EQ(drums.melodic, std::vector<std::string>{"Patch[1]=Red_Zeppelin_4_LV2/0"});
  for (const NoteNameMode mode : {NoteNameMode::AutoDrums, NoteNameMode::Multilayered}) {
    const BankDocument kit = Bank(path, mode, 1);
    const std::vector<std::string> notes = kit.note;
    ASSERT_GT(notes.size(), 20u);
    // Index 0 is the blank line before the head, as in the patch lines above.
    EXPECT_EQ(notes[1], "[Red_Zeppelin_4pc (Red_Zeppelin_4_LV2)]");
    EXPECT_EQ(notes[2], "36=36-Ludwig26Kick-1");
    EXPECT_EQ(notes[3], "37=37-Sidestick2-1");
    EXPECT_EQ(kit.melodic[1], "Key[1,0]=Red_Zeppelin_4pc (Red_Zeppelin_4_LV2)");
  }
}

}  // namespace
