#pragma once
// Where the software synthesizers keep their settings on this system:
// Qsynth, FluidSynth and OmniMIDI, in the order they are read.

#include <memory>
#include <string>
#include <vector>

#include "platform/Machine.h"
#include "registry/Registry.h"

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

// rest inside folder, with the system's separator between; empty when folder
// is (a variable that is not set).
std::string PlaceIn(const std::string& folder, const std::string& rest);
// Adds path to places unless it is empty.
void KeepPlace(std::vector<std::string>& places, const std::string& path);

// The places on the machine, from its environment. A place that needs a
// variable that is not set is left out.
SynthPlaces MachineSynthPlaces(Machine& machine);

// What "~/" stands for at the start of a SoundFont's path in FluidSynth's
// command files: the home folder on Linux, nothing on Windows (FluidSynth
// there expands nothing).
std::string FluidSynthHome();
