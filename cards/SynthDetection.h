#pragma once
// Finding the software synthesizers' SoundFont lists on this machine: where
// each program keeps its settings, and the cards they make.

#include <memory>
#include <string>
#include <vector>

#include "cards/SynthCards.h"
#include "platform/Machine.h"
#include "platform/Prompt.h"

// Where the settings are looked for, in the order they are read.
struct SynthPlaces {
  std::vector<std::string> qsynth;      // Qsynth's INI files
  // Qsynth's key in the registry (Windows), or nothing.
  std::shared_ptr<const RegistryKey> qsynthRegistry;
  std::vector<std::string> fluidSynth;  // the system's command file, then the user's, which FluidSynth reads instead
  std::string home;                     // what "~/" stands for in FluidSynth's load; empty on Windows
  std::vector<std::string> omniMidi;    // list A: the JSON list, else the older .omlist
  std::string omniMidiSettings;         // OmniMIDI's settings.json, which names its engine
};

// Where Qsynth keeps its settings on Windows, below HKEY_CURRENT_USER.
inline constexpr const char* QsynthRegistryKey = "Software\\rncbc.org\\Qsynth";
inline constexpr const char* QsynthRegistryName = "HKEY_CURRENT_USER\\Software\\rncbc.org\\Qsynth";

// The places on the machine, from its environment. A place that needs a
// variable that is not set is left out.
SynthPlaces MachineSynthPlaces(Machine& machine);

struct SynthSearch {
  std::vector<SynthCard> cards;     // Qsynth's engines, then FluidSynth, then OmniMIDI
  std::vector<std::string> errors;  // one message per file that cannot be read or makes no sense
  // Every settings file looked for or read, whether it gave a card, an error
  // or nothing: a save must never replace one of them.
  std::vector<std::string> read;
};

// Missing files are no error and give no card; a FluidSynth without any
// SoundFont gives none either. A bad file costs only its own cards.
SynthSearch FindSynthCards(const SynthPlaces& places);

// Whether FluidSynth loads a SoundFont from the file: a RIFF file of
// SoundFont banks ("sfbk") or of DLS instruments ("DLS "), which Debian's
// FluidSynth reads too. Nothing else of the file is checked.
bool FluidSynthLoads(const std::string& path);

// One source from a file the user names; a missing file is an error here.
// Throws SynthSettingsError or SettingsFileError.
std::vector<SynthCard> QsynthFileCards(const std::string& path);
SynthCard FluidSynthFileCard(const std::string& path);
SynthCard OmniMidiFileCard(const std::string& path);

// The machine's synthesizer cards and the files looked at; each file that
// cannot be read or makes no sense is reported through prompt, and the other
// cards stay.
SynthSearch DetectSynthCards(Machine& machine, Prompt& prompt);
