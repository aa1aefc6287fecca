// Writes the fuzzer's seed corpus: a few tiny bank files, each showing one
// shape of preset data the reader must follow, so that the fuzzer starts from
// files that reach both passes instead of stopping at the form type.

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>

#include "tests/support/Sf2Writer.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// A melodic bank and a drum kit, one preset with a blank name.
Bytes GeneralMidi() {
  Sf2Writer w;
  const int piano = w.AddKeyedInstrument("Piano", {{0, 59, "Piano Low"}, {60, 127, "Piano High"}});
  const int kit = w.AddKeyedInstrument("Kit", {{35, 35, "Kick"}, {38, 40, "Snare"}, {42, 42, "Hat"}});
  w.AddPreset("Piano", 0, 0, {{Instrument(piano)}});
  w.AddPreset("", 0, 1, {{KeyRange(36, 60), Instrument(piano)}});
  w.AddPreset("Standard", 128, 0, {{Instrument(kit)}});
  return w.Bytes();
}

// Layers, intersecting key ranges, twin presets and a bank beyond 0.
Bytes Layered() {
  Sf2Writer w;
  const int a = w.AddSample("Str L"), b = w.AddSample("Str R"), c = w.AddSample("Str\0X");
  const int strings = w.AddInstrument("Strings", {{KeyRange(48, 72), SampleId(a)}, {SampleId(b)}, {SampleId(c)}});
  w.AddPreset("Strings", 5, 48, {{KeyRange(36, 60), Instrument(strings)}, {Instrument(strings)}});
  w.AddPreset("Strings 2", 5, 48, {{Instrument(strings)}});
  w.AddPreset("Empty", 127, 3, {});
  return w.Bytes();
}

Bytes SoundFontOne() {
  Sf2Writer w;
  const int piano = w.AddKeyedInstrument("Piano", {{0, 127, "Piano"}});
  w.AddPreset("Piano", 0, 0, {{Instrument(piano)}});
  return w.Bytes(1);
}

Bytes WithoutIfil() {
  Sf2Writer w;
  const int kit = w.AddKeyedInstrument("Kit", {{36, 36, "Kick"}, {37, 37, "Kick"}});
  w.AddPreset("Kit", 128, 0, {{Instrument(kit)}});
  return w.Bytes(0);
}

Bytes OnlyTerminal() { return Sf2Writer().Bytes(); }

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
    return 2;
  }
  const std::map<std::string, std::function<Bytes()>> seeds = {
      {"general-midi.sf2", GeneralMidi}, {"layered.sf2", Layered},         {"soundfont-1.sbk", SoundFontOne},
      {"without-ifil.sf2", WithoutIfil}, {"only-terminal.sf2", OnlyTerminal}};
  std::filesystem::create_directories(argv[1]);
  for (const auto& [name, make] : seeds) {
    const Bytes bytes = make();
    std::ofstream out(std::filesystem::path(argv[1]) / name, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!out) {
      std::fprintf(stderr, "cannot write %s\n", name.c_str());
      return 1;
    }
  }
  return 0;
}
