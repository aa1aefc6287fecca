#pragma once
// Software synthesizers as cards: the SoundFont lists that Qsynth, FluidSynth
// and OmniMIDI keep in their settings, each list a card whose banks are the
// SoundFonts at their bank offsets. Each card also carries how its
// synthesizer chooses between two SoundFonts that hold the same bank and
// program, and how it reads bank select messages.

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "ins/CardOrigin.h"
#include "ins/CardBanks.h"
#include "ins/SynthPlay.h"
#include "registry/Registry.h"

struct SynthCard {
  TCardEntry card;          // banks at their offsets, in the order the synthesizer loads them
  CardOrigin origin;        // where the card was read from
  WinningFont winner = WinningFont::LastLoaded;
  BankSelectMode bankSelect = BankSelectMode::Gs;
  // One entry per bank of the card; nothing for a SoundFont played as it is.
  std::vector<std::optional<PresetRemap>> remaps;

  SynthPlay Play() const { return {winner, bankSelect, remaps}; }
  // The card as the inventory holds it.
  Card Record() && { return {std::move(card), Play(), std::move(origin)}; }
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

// One of Qt's settings by its key ("SoundFonts/SoundFont1") as text, or
// nothing when it is not set.
using QtSettingText = std::function<std::optional<std::string>(const std::string& key)>;

// One card per Qsynth engine: the default engine first, then the others in
// the order of its [Engines] list. Messages name origin.source.
std::vector<SynthCard> QsynthCards(const QtSettingText& values, const CardOrigin& origin);
// From Qsynth's INI file (Linux and the like).
std::vector<SynthCard> ParseQsynthSettings(std::string_view text, const std::string& fileName);
// From the registry key where Qsynth keeps its settings on Windows;
// keyName names it in messages.
std::vector<SynthCard> QsynthRegistryCards(const RegistryKey& settings, const std::string& keyName);

// One settings file's name and text.
struct SettingsText {
  std::string fileName;
  std::string text;
};

// A command file's text by its path, or nothing when there is none; throws
// when one is there but cannot be read.
using ReadCommandFile = std::function<std::optional<std::string>(const std::string& path)>;

// What FluidSynth finds on the machine as it reads its command files.
struct FluidSynthMachine {
  ReadCommandFile readFile;  // for "source"
  // Whether FluidSynth loads a SoundFont from the file: a load that fails
  // takes no number and gives no bank. Unset: every file loads.
  std::function<bool(const std::string& path)> loads;
  // The folder "~/" stands for at the start of a SoundFont's path; empty for
  // none (FluidSynth on Windows expands nothing).
  std::string home;
};

// FluidSynth's command files in the order the program reads them, as one
// card "FluidSynth": "load" adds a SoundFont, "unload" takes one away by its
// number, "set synth.midi-bank-select" picks the mode, "source" reads the
// file it names. Lines are read as FluidSynth 2.3 reads them.
SynthCard ParseFluidSynthCommands(const std::vector<SettingsText>& files, const FluidSynthMachine& machine);

// The engine OmniMIDI plays its list with. Other engines than FluidSynth
// are taken for BASSMIDI, whose rules are known.
enum class OmniMidiEngine { Bassmidi, FluidSynth };

// OmniMIDI's SoundFont lists: version 2's JSON list, and the older .omlist.
SynthCard ParseOmniMidiJson(std::string_view text, const std::string& fileName, const std::string& cardName,
                            OmniMidiEngine engine = OmniMidiEngine::Bassmidi);
SynthCard ParseOmniMidiList(std::string_view text, const std::string& fileName, const std::string& cardName,
                            OmniMidiEngine engine = OmniMidiEngine::Bassmidi);
// The engine named in OmniMIDI's settings.json ({"OmniMIDI": {"Renderer": 1}}
// for FluidSynth); BASSMIDI when none is named.
OmniMidiEngine ParseOmniMidiEngine(std::string_view text, const std::string& fileName);
