#pragma once
// Finding the software synthesizers' SoundFont lists on this machine: where
// each program keeps its settings, and the cards they make.

#include <memory>
#include <string>
#include <vector>

#include "cards/SynthCards.h"
#include "platform/Machine.h"
#include "platform/Prompt.h"
#include "platform/SynthPlaces.h"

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
