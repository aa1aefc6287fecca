#include "platform/SynthPlaces.h"

#include "base/Environment.h"
#include "platform/linux/ConfigFolder.h"

SynthPlaces MachineSynthPlaces(Machine& machine) {
  const auto variable = [&machine](const char* name) { return machine.Environment(name).value_or(""); };
  SynthPlaces places;
  // BANKSCRIBER_SYNTH_ROOT stands for both the system's root and the home
  // folder, so that a run can be kept from the machine's own settings.
  const std::string root = variable("BANKSCRIBER_SYNTH_ROOT");
  const std::string config = root.empty() ? ConfigFolder(variable) : PlaceIn(root, ".config");
  KeepPlace(places.qsynth, PlaceIn(config, "rncbc.org/Qsynth.conf"));
  places.fluidSynth.push_back(root + "/etc/fluidsynth.conf");
  places.home = root.empty() ? variable("HOME") : root;
  KeepPlace(places.fluidSynth, PlaceIn(places.home, ".fluidsynth"));
  const std::string lists = PlaceIn(config, "OmniMIDI/lists");
  places.omniMidiSettings = PlaceIn(config, "OmniMIDI/settings.json");
  // The driver plays list A only; the configurator's other lists wait to be
  // copied there.
  KeepPlace(places.omniMidi, PlaceIn(lists, "OmniMIDI_A.json"));
  KeepPlace(places.omniMidi, PlaceIn(lists, "OmniMIDI_A.omlist"));
  return places;
}

std::string FluidSynthHome() { return EnvironmentText("HOME"); }
