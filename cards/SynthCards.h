#pragma once
// Software synthesizers as cards: the SoundFont lists that Qsynth, FluidSynth
// and OmniMIDI keep in their settings, each list a card whose banks are the
// SoundFonts at their bank offsets. Each card also carries how its
// synthesizer chooses between two SoundFonts that hold the same bank and
// program, and how it reads bank select messages.

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "ins/CardBanks.h"
#include "ins/SynthPlay.h"

struct SynthCard {
  TCardEntry card;          // banks at their offsets, in the order the synthesizer loads them
  std::string source;       // the settings file the card was read from
  WinningFont winner = WinningFont::LastLoaded;
  BankSelectMode bankSelect = BankSelectMode::Gs;
  // One entry per bank of the card; nothing for a SoundFont played as it is.
  std::vector<std::optional<PresetRemap>> remaps;

  SynthPlay Play() const { return {winner, bankSelect, remaps}; }
};

// A settings file that makes no sense; the message names the file, and the
// line or key at fault.
class SynthSettingsError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The mode by FluidSynth's name for it ("gs", "gm", "gm2", "xg", "mma"), or
// nothing for another name.
std::optional<BankSelectMode> BankSelectByName(std::string_view name);

// One card per Qsynth engine: the default engine first, then the others in
// the order of its [Engines] list.
std::vector<SynthCard> ParseQsynthSettings(std::string_view text, const std::string& fileName);

// One settings file's name and text.
struct SettingsText {
  std::string fileName;
  std::string text;
};

// FluidSynth's command files in the order the program reads them, as one
// card "FluidSynth": "load" adds a SoundFont, "unload" takes one away by its
// number, "set synth.midi-bank-select" picks the mode.
SynthCard ParseFluidSynthCommands(const std::vector<SettingsText>& files);

// OmniMIDI's SoundFont lists: version 2's JSON list, and the older .omlist.
SynthCard ParseOmniMidiJson(std::string_view text, const std::string& fileName, const std::string& cardName);
SynthCard ParseOmniMidiList(std::string_view text, const std::string& fileName, const std::string& cardName);
