#include "platform/SynthPlaces.h"

SynthPlaces MachineSynthPlaces(Machine& machine) {
  const auto variable = [&machine](const char* name) { return machine.Environment(name).value_or(""); };
  SynthPlaces places;
  // Qsynth keeps its settings in the registry on Windows.
  if (const std::unique_ptr<RegistryKey> user = machine.CurrentUser()) places.qsynthRegistry = user->Open(QsynthRegistryKey);
  KeepPlace(places.fluidSynth, PlaceIn(variable("ProgramData"), "fluidsynth\\fluidsynth.cfg"));
  const std::string profile = variable("USERPROFILE");
  KeepPlace(places.fluidSynth, PlaceIn(profile, "fluidsynth.cfg"));
  const std::string lists = PlaceIn(profile, "OmniMIDI\\lists");
  places.omniMidiSettings = PlaceIn(profile, "OmniMIDI\\settings.json");
  // The driver plays list A only; the configurator's other lists wait to be
  // copied there.
  KeepPlace(places.omniMidi, PlaceIn(lists, "OmniMIDI_A.json"));
  KeepPlace(places.omniMidi, PlaceIn(lists, "OmniMIDI_A.omlist"));
  return places;
}

std::string FluidSynthHome() { return {}; }
