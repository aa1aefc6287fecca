#include "platform/SynthPlaces.h"

namespace {

std::string Join(const std::string& folder, const std::string& rest) {
  return folder.empty() ? std::string() : folder + '\\' + rest;
}

void Keep(std::vector<std::string>& places, const std::string& path) {
  if (!path.empty()) places.push_back(path);
}

}  // namespace

SynthPlaces MachineSynthPlaces(Machine& machine) {
  const auto variable = [&machine](const char* name) { return machine.Environment(name).value_or(""); };
  SynthPlaces places;
  // Qsynth keeps its settings in the registry on Windows.
  if (const std::unique_ptr<RegistryKey> user = machine.CurrentUser()) places.qsynthRegistry = user->Open(QsynthRegistryKey);
  Keep(places.fluidSynth, Join(variable("ProgramData"), "fluidsynth\\fluidsynth.cfg"));
  const std::string profile = variable("USERPROFILE");
  Keep(places.fluidSynth, Join(profile, "fluidsynth.cfg"));
  const std::string lists = Join(profile, "OmniMIDI\\lists");
  places.omniMidiSettings = Join(profile, "OmniMIDI\\settings.json");
  // The driver plays list A only; the configurator's other lists wait to be
  // copied there.
  Keep(places.omniMidi, Join(lists, "OmniMIDI_A.json"));
  Keep(places.omniMidi, Join(lists, "OmniMIDI_A.omlist"));
  return places;
}

std::string FluidSynthHome() { return {}; }
