// FluidSynth itself judges a synthesizer card's document: Debian's
// SoundFonts loaded at overlapping offsets into a FluidSynth synthesizer (no
// audio driver), every bank and program selected by controller messages as a
// sequencer sends them; the preset FluidSynth plays has the name the
// document gives, and every preset it plays is named.

#include <fluidsynth.h>
#include <gtest/gtest.h>

#include <map>
#include <regex>
#include <sstream>

#include "ins/INSfile.h"
#include "ins/NameText.h"
#include "tests/support/DocumentRules.h"
#include "tests/support/ScriptedPrompt.h"

namespace {

const std::string Sf2 = "/usr/share/sounds/sf2/";

std::string Trimmed(std::string text) {
  while (!text.empty() && static_cast<unsigned char>(text.back()) <= ' ')
    text.pop_back();
  return text;
}

// "Name (base)" at each channel kind ('x' or 'd'), bank and program.
using Named = std::map<std::tuple<char, int, int>, std::string>;

// What the document names: each definition's Patch lines point at sections.
Named DocumentNames(const std::string &text, const std::string &card) {
  std::map<std::string, std::map<int, std::string>> sections;
  std::map<char, std::map<int, std::string>> patches;
  std::istringstream in(text);
  std::string line, section;
  char definition = 0;
  const std::regex programLine(R"((\d+)=(.*))"),
      patchLine(R"(Patch\[(\d+)\]=(.*))");
  std::smatch m;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r')
      line.pop_back();
    if (line.starts_with("[")) {
      section = line.substr(1, line.size() - 2);
      definition = section == card + " / x"    ? 'x'
                   : section == card + " / 10" ? 'd'
                                               : 0;
    } else if (definition && std::regex_match(line, m, patchLine)) {
      patches[definition][std::stoi(m[1])] = m[2];
    } else if (std::regex_match(line, m, programLine)) {
      sections[section][std::stoi(m[1])] = m[2];
    }
  }
  Named named;
  for (const auto &[kind, banks] : patches)
    for (const auto &[bank, name] : banks)
      for (const auto &[program, text] : sections.at(name))
        named[{kind, bank, program}] = text;
  return named;
}

struct Font {
  std::string file;
  int offset;
};

// What FluidSynth plays: for each channel kind, bank and program where the
// preset it picks is the one asked for (not a fallback), "Name (base)".
Named FluidSynthNames(const std::vector<Font> &fonts, const char *bankSelect) {
  fluid_settings_t *settings = new_fluid_settings();
  fluid_settings_setstr(settings, "synth.midi-bank-select", bankSelect);
  fluid_synth_t *synth = new_fluid_synth(settings);
  std::map<int, Font> loaded;
  for (const Font &font : fonts) {
    const int id = fluid_synth_sfload(synth, (Sf2 + font.file).c_str(), 0);
    fluid_synth_set_bank_offset(synth, id, font.offset);
    loaded[id] = font;
  }
  Named played;
  for (const auto &[kind, channel] : {std::pair{'x', 0}, std::pair{'d', 9}}) {
    for (int bank = 0; bank < 128; ++bank) {
      for (int program = 0; program < 128; ++program) {
        fluid_synth_cc(synth, channel, 0, bank);
        fluid_synth_program_change(synth, channel, program);
        fluid_preset_t *preset = fluid_synth_get_channel_preset(synth, channel);
        if (!preset)
          continue;
        const Font &font =
            loaded.at(fluid_sfont_get_id(fluid_preset_get_sfont(preset)));
        const int wanted = kind == 'd' ? 128 + bank : bank;
        if (fluid_preset_get_banknum(preset) + font.offset != wanted ||
            fluid_preset_get_num(preset) != program)
          continue;
        played[{kind, bank, program}] = Trimmed(fluid_preset_get_name(preset)) +
                                        " (" + BaseName(font.file) + ")";
      }
    }
  }
  delete_fluid_synth(synth);
  delete_fluid_settings(settings);
  return played;
}

TEST(SynthJudge, FluidSynthPlaysWhatTheDocumentNames) {
  // The fallbacks FluidSynth takes for a missing preset are no news here.
  for (const int level : {FLUID_WARN, FLUID_INFO, FLUID_DBG})
    fluid_set_log_function(level, nullptr, nullptr);
  const std::vector<Font> fonts = {{"TimGM6mb.sf2", 0},
                                   {"Red_Zeppelin_4_LV2.sf2", 8},
                                   {"FluidR3_GM.sf2", 1},
                                   {"Black_Pearl_4_LV2.sf2", 1},
                                   {"TimGM6mb.sf2", 9}};
  TCardEntry card{"Synth", {}};
  for (const Font &font : fonts)
    card.banks.push_back({font.offset, Sf2 + font.file});
  const std::vector<TCardEntry> cards = {card};
  for (const auto &[mode, name, least] :
       {std::tuple{BankSelectMode::Gs, "gs", 300u},
        std::tuple{BankSelectMode::Gm, "gm", 128u}}) {
    SCOPED_TRACE(name);
    ScriptedPrompt prompt;
    TINSfile document(cards, prompt);
    document.PlayAs({SynthPlay{WinningFont::LastLoaded, mode, {}}});
    const std::string text = document.Build(mode == BankSelectMode::Gs ? nmMultilayered : nmDrumBanks);
    ASSERT_FALSE(text.empty());

    EXPECT_EQ(DocumentFaults(text), std::vector<std::string>{});
    const Named named = DocumentNames(text, "Synth");
    const Named played = FluidSynthNames(fonts, name);
    EXPECT_GT(played.size(), least);
    for (const auto &[place, name] : played) {
      const auto found = named.find(place);
      EXPECT_TRUE(found != named.end() && found->second == name)
          << std::get<0>(place) << " " << std::get<1>(place) << ":"
          << std::get<2>(place) << " FluidSynth plays " << name
          << ", the document names "
          << (found == named.end() ? "nothing" : found->second);
    }
    for (const auto &[place, name] : named)
      EXPECT_TRUE(played.contains(place))
          << std::get<0>(place) << " " << std::get<1>(place) << ":"
          << std::get<2>(place) << " named " << name << " but not played";
  }
}

} // namespace
