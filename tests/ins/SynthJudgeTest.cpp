// FluidSynth itself judges a synthesizer card's document: Debian's
// SoundFonts loaded at overlapping offsets into a FluidSynth synthesizer (no
// audio driver), every bank and program selected by controller messages as a
// sequencer sends them; the preset FluidSynth plays has the name the
// document gives, and every preset it plays is named.

#include <fluidsynth.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <unistd.h>
#include <optional>
#include <set>
#include <regex>
#include <sstream>

#include "ins/DocumentBuilder.h"
#include "ins/NameText.h"
#include "tests/support/DocumentRules.h"
#include "tests/support/ScriptedPrompt.h"
#include "tests/support/Sf2Writer.h"

namespace {

const std::string Sf2 = "/usr/share/sounds/sf2/";

std::string Trimmed(std::string text) {
  while (!text.empty() && static_cast<unsigned char>(text.back()) <= ' ')
    text.pop_back();
  return text;
}

// "Name (base)" at each channel kind ('x' or 'd'), bank number the
// sequencer sends and program.
using Named = std::map<std::tuple<char, int, int>, std::string>;

struct DocumentNames {
  Named named;
  Named keyed;  // the note-name section at each place
  std::map<std::string, std::vector<std::string>> noteLines;  // by section
  int bankSelMethod = 1;
};

// A section's name without the " #2" that tells apart two of one name.
std::string Unnumbered(const std::string &section) {
  static const std::regex number(R"( #\d+$)");
  return std::regex_replace(section, number, "");
}

// What the document names: each definition's Patch lines point at sections.
DocumentNames ReadDocument(const std::string &text, const std::string &card) {
  std::map<std::string, std::map<int, std::string>> sections;
  std::map<char, std::map<int, std::string>> patches;
  DocumentNames document;
  std::istringstream in(text);
  std::string line, section;
  char definition = 0;
  const std::regex programLine(R"((\d+)=(.*))"),
      patchLine(R"(Patch\[(\d+)\]=(.*))"), keyLine(R"(Key\[(\d+),(\d+)\]=(.*))"),
      methodLine(R"(BankSelMethod=(\d))");
  std::smatch m;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r')
      line.pop_back();
    if (line.starts_with("[")) {
      section = line.substr(1, line.size() - 2);
      definition = section == card + " / x"    ? 'x'
                   : section == card + " / 10" ? 'd'
                                               : 0;
    } else if (definition && std::regex_match(line, m, methodLine)) {
      document.bankSelMethod = std::stoi(m[1]);
    } else if (definition && std::regex_match(line, m, patchLine)) {
      patches[definition][std::stoi(m[1])] = m[2];
    } else if (definition && std::regex_match(line, m, keyLine)) {
      document.keyed[{definition, std::stoi(m[1]), std::stoi(m[2])}] = m[3];
    } else if (std::regex_match(line, m, programLine)) {
      sections[section][std::stoi(m[1])] = m[2];
      document.noteLines[section].push_back(line);
    }
  }
  for (const auto &[kind, banks] : patches)
    for (const auto &[bank, name] : banks)
      for (const auto &[program, text] : sections.at(name))
        document.named[{kind, bank, program}] = text;
  return document;
}

struct Font {
  std::string file;  // below Sf2 unless absolute
  int offset;
};

std::string Path(const std::string &file) { return file.starts_with('/') ? file : Sf2 + file; }

// A SoundFont with banks far above 128, as FluidSynth plays them at an
// offset that brings them down: programs 0 and 5 in each, each laying three
// samples named for its bank and program ("Lo 200:5", "Hit 200:5" on key 60
// alone, "Hi 200:5"), so that every mode gives it note names.
std::string EdgeFont() {
  const std::string path = (std::filesystem::temp_directory_path() / ("edge-" + std::to_string(::getpid()) + ".sf2")).string();
  Sf2Writer writer;
  for (const int bank : {0, 129, 200, 300, 16383, 16455, 30000})
    for (const int program : {0, 5}) {
      const std::string place = std::to_string(bank) + ":" + std::to_string(program);
      const int instrument =
          writer.AddKeyedInstrument(place, {{0, 59, "Lo " + place}, {60, 60, "Hit " + place}, {61, 127, "Hi " + place}});
      writer.AddPreset("Edge " + place, static_cast<std::uint16_t>(bank), static_cast<std::uint16_t>(program),
                       {{Instrument(static_cast<std::uint16_t>(instrument))}});
    }
  const std::vector<std::uint8_t> bytes = writer.Bytes();
  std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char *>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  return path;
}

// Set by FluidSynth's warning that it took another preset than the one
// asked for.
bool fellBack = false;
void NoteFallback(int, const char *message, void *) {
  if (std::string_view(message).starts_with("Instrument not found"))
    fellBack = true;
}

// A FluidSynth synthesizer, no audio driver, with the fonts loaded at their
// offsets in one bank select mode.
class Judge {
public:
  Judge(const std::vector<Font> &fonts, const char *bankSelect) {
    settings_ = new_fluid_settings();
    fluid_settings_setstr(settings_, "synth.midi-bank-select", bankSelect);
    synth_ = new_fluid_synth(settings_);
    for (const Font &font : fonts) {
      const int id = fluid_synth_sfload(synth_, Path(font.file).c_str(), 0);
      fluid_synth_set_bank_offset(synth_, id, font.offset);
      loaded_[id] = font;
    }
  }
  ~Judge() {
    delete_fluid_synth(synth_);
    delete_fluid_settings(settings_);
  }

  struct Played {
    int bank;  // the synthesizer bank of the preset, after its offset
    std::string name;  // "Name (base)"
    int fileBank;
  };

  // What plays after the bank select a sequencer sends for bank number on
  // the channel (controller 0 alone with method 1, else controllers 0 and
  // 32) and the program; nothing when FluidSynth falls back to another.
  std::optional<Played> Play(int channel, int bank, int method, int program) {
    if (method == 1) {
      fluid_synth_cc(synth_, channel, 0, bank);
    } else {
      fluid_synth_cc(synth_, channel, 0, bank / 128);
      fluid_synth_cc(synth_, channel, 32, bank % 128);
    }
    fellBack = false;
    fluid_synth_program_change(synth_, channel, program);
    fluid_preset_t *preset = fluid_synth_get_channel_preset(synth_, channel);
    if (!preset || fellBack)
      return std::nullopt;
    const Font &font =
        loaded_.at(fluid_sfont_get_id(fluid_preset_get_sfont(preset)));
    return Played{fluid_preset_get_banknum(preset) + font.offset,
                  Trimmed(fluid_preset_get_name(preset)) + " (" +
                      BaseName(font.file) + ")",
                  fluid_preset_get_banknum(preset)};
  }

private:
  fluid_settings_t *settings_;
  fluid_synth_t *synth_;
  std::map<int, Font> loaded_;
};

// The bank numbers a sequencer can send: controller 0 alone, or both
// controllers, around the banks these fonts fill and XG's drum numbers.
std::vector<int> BankNumbers(int method) {
  std::vector<int> numbers;
  for (int n = 0; n < (method == 1 ? 128 : 300); ++n)
    numbers.push_back(n);
  if (method == 0)
    for (const int n : {1000, 64 * 128, 119 * 128 + 5, 120 * 128, 126 * 128 + 1, 127 * 128, 127 * 128 + 9, 16311, 16383})
      numbers.push_back(n);
  return numbers;
}

std::string Where(char kind, int bank, int program) {
  return std::string(1, kind) + " " + std::to_string(bank) + ":" + std::to_string(program);
}

struct Mode {
  BankSelectMode mode;
  const char *name;      // FluidSynth's
  std::size_t least;     // places named at the least
  NoteNameMode notes;
};

std::string NotesName(NoteNameMode notes) {
  return notes == NoteNameMode::DrumBanks ? "drums" : notes == NoteNameMode::AutoDrums ? "auto" : "multi";
}

// One test per mode, each FluidSynth with its own fonts loaded.
class SynthJudge : public testing::TestWithParam<Mode> {};

TEST_P(SynthJudge, FluidSynthPlaysWhatTheDocumentNames) {
  const auto [mode, name, least, notes] = GetParam();
  const NoteNameMode noteMode = notes;  // a lambda uses it: clang captures no structured binding in C++20
  fluid_set_log_function(FLUID_WARN, NoteFallback, nullptr);
  for (const int level : {FLUID_INFO, FLUID_DBG})
    fluid_set_log_function(level, nullptr, nullptr);
  const std::string edge = EdgeFont();
  const std::vector<Font> fonts = {{"TimGM6mb.sf2", 0},
                                   {"Red_Zeppelin_4_LV2.sf2", 8},
                                   {"FluidR3_GM.sf2", 1},
                                   {"Black_Pearl_4_LV2.sf2", 1},
                                   {"TimGM6mb.sf2", 9},
                                   {"Black_Pearl_4_LV2.sf2", 140},
                                   // file banks 129 to 16455 down to 57 to 16383; 30000 to 1000
                                   {edge, -72},
                                   {edge, -29000}};
  TCardEntry card{"Synth", {}};
  for (const Font &font : fonts)
    card.banks.push_back({font.offset, Path(font.file)});
  const std::vector<Card> cards = {{card, SynthPlay{WinningFont::LastLoaded, mode, {}}}};
  ScriptedPrompt prompt;
  DocumentBuilder document(cards, prompt);
  const std::string text = document.Build(noteMode);
  ASSERT_FALSE(text.empty());
  EXPECT_EQ(DocumentFaults(text), std::vector<std::string>{});
  const DocumentNames doc = ReadDocument(text, "Synth");
  Judge judge(fonts, name);

  // Every name plays, and what it covers: (kind, synthesizer bank, program).
  std::set<std::tuple<char, int, int>> covered;
  for (const auto &[place, named] : doc.named) {
    const auto [kind, bank, program] = place;
    const std::optional<Judge::Played> played =
        judge.Play(kind == 'x' ? 0 : 9, bank, doc.bankSelMethod, program);
    EXPECT_TRUE(played && played->name == named)
        << Where(kind, bank, program) << " named " << named << ", FluidSynth plays "
        << (played ? played->name : "a fallback");
    if (played)
      covered.insert({kind, played->bank, program});
  }
  // Every note-name section is the one of the preset that plays there, and
  // an edge preset's holds its own samples.
  std::set<std::tuple<char, int, int>> keyCovered;
  for (const auto &[place, section] : doc.keyed) {
    const auto [kind, bank, program] = place;
    const std::optional<Judge::Played> played =
        judge.Play(kind == 'x' ? 0 : 9, bank, doc.bankSelMethod, program);
    EXPECT_TRUE(played && played->name == Unnumbered(section))
        << Where(kind, bank, program) << " has the keys of " << section << ", FluidSynth plays "
        << (played ? played->name : "a fallback");
    if (played && played->name == Unnumbered(section))
      keyCovered.insert({kind, played->bank, program});
    if (played && played->name.starts_with("Edge ")) {
      // "60=Hit 200:5", "0=Lo 200:5 (0-59)"
      const std::string mark = " " + played->name.substr(5, played->name.find(' ', 5) - 5);
      for (const std::string &line : doc.noteLines.at(section))
        EXPECT_TRUE(line.ends_with(mark) || line.find(mark + " (") != std::string::npos) << section << ": " << line;
    }
  }
  // Which presets have note names: drum kits (the file's, or what the
  // offset brings to the drum bank) in the drum banks mode; in the others
  // each edge preset, and every preset that has them somewhere.
  const auto keysDue = [&](const Judge::Played &played) {
    if (noteMode == NoteNameMode::DrumBanks && played.fileBank != 128 && played.bank != 128)
      return false;
    if (played.name.starts_with("Edge "))
      return true;
    return std::any_of(doc.keyed.begin(), doc.keyed.end(),
                       [&](const auto &keyed) { return Unnumbered(keyed.second) == played.name; });
  };
  std::size_t keyedEdges = 0;
  // Everything that plays is named.
  std::size_t plays = 0;
  for (const auto &[kind, channel] : {std::pair{'x', 0}, std::pair{'d', 9}}) {
    for (const int bank : BankNumbers(doc.bankSelMethod)) {
      for (int program = 0; program < 128; ++program) {
        const std::optional<Judge::Played> played = judge.Play(channel, bank, doc.bankSelMethod, program);
        if (!played)
          continue;
        ++plays;
        EXPECT_TRUE(covered.contains({kind, played->bank, program}))
            << Where(kind, bank, program) << " plays " << played->name << " (bank "
            << played->bank << "), which the document does not name";
        if (keysDue(*played)) {
          EXPECT_TRUE(keyCovered.contains({kind, played->bank, program}))
              << Where(kind, bank, program) << " plays " << played->name << " (bank " << played->bank
              << "), whose keys the document does not name there";
          keyedEdges += played->name.starts_with("Edge ");
        }
      }
    }
  }
  EXPECT_GT(covered.size(), least);
  EXPECT_GT(plays, 0u);
  EXPECT_GT(keyedEdges, 0u);
  std::filesystem::remove(edge);
}

INSTANTIATE_TEST_SUITE_P(BankSelectModes, SynthJudge,
                         testing::Values(Mode{BankSelectMode::Gs, "gs", 300, NoteNameMode::Multilayered},
                                         Mode{BankSelectMode::Gs, "gs", 300, NoteNameMode::AutoDrums},
                                         Mode{BankSelectMode::Gm, "gm", 128, NoteNameMode::DrumBanks},
                                         Mode{BankSelectMode::Gm2, "gm2", 300, NoteNameMode::Multilayered},
                                         Mode{BankSelectMode::Mma, "mma", 400, NoteNameMode::Multilayered},
                                         Mode{BankSelectMode::Mma, "mma", 400, NoteNameMode::DrumBanks},
                                         Mode{BankSelectMode::Xg, "xg", 300, NoteNameMode::AutoDrums}),
                         [](const testing::TestParamInfo<Mode> &info) {
                           return std::string(info.param.name) + "_" + NotesName(info.param.notes);
                         });

} // namespace
