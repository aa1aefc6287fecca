#include "platform/SynthPlaces.h"

#include "base/Environment.h"
#include "platform/linux/ConfigFolder.h"

namespace {

std::string Join(const std::string& folder, const std::string& rest) {
  return folder.empty() ? std::string() : folder + '/' + rest;
}

void Keep(std::vector<std::string>& places, const std::string& path) {
  if (!path.empty()) places.push_back(path);
}

}  // namespace

SynthPlaces MachineSynthPlaces(Machine& machine) {
  const auto variable = [&machine](const char* name) { return machine.Environment(name).value_or(""); };
  SynthPlaces places;
  // BANKSCRIBER_SYNTH_ROOT stands for both the system's root and the home
  // folder, so that a run can be kept from the machine's own settings.
  const std::string root = variable("BANKSCRIBER_SYNTH_ROOT");
  const std::string config = root.empty() ? ConfigFolder(variable) : Join(root, ".config");
  Keep(places.qsynth, Join(config, "rncbc.org/Qsynth.conf"));
  places.fluidSynth.push_back(root + "/etc/fluidsynth.conf");
  places.home = root.empty() ? variable("HOME") : root;
  Keep(places.fluidSynth, Join(places.home, ".fluidsynth"));
  const std::string lists = Join(config, "OmniMIDI/lists");
  places.omniMidiSettings = Join(config, "OmniMIDI/settings.json");
  // The driver plays list A only; the configurator's other lists wait to be
  // copied there.
  Keep(places.omniMidi, Join(lists, "OmniMIDI_A.json"));
  Keep(places.omniMidi, Join(lists, "OmniMIDI_A.omlist"));
  return places;
}

std::string FluidSynthHome() { return EnvironmentText("HOME"); }
