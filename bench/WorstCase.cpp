#include "bench/WorstCase.h"

#include <algorithm>
#include <fstream>
#include <stdexcept>

#include "tests/support/Sf2Writer.h"

namespace {

void Write(const std::string& path, const std::vector<std::uint8_t>& bytes) {
  std::ofstream out(path, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  if (!out) throw std::runtime_error("cannot write " + path);
}

// Sets the zone tables' indices to 0, n, 0, n, ...: every other zone covers
// the first n generators, the ones between cover none.
void Alternate(std::vector<std::uint8_t>& file, const char* table, std::uint16_t n) {
  const auto data = static_cast<std::size_t>(std::search(file.begin(), file.end(), table, table + 4) - file.begin()) + 8;
  for (std::size_t z = 0; z < n; ++z) {
    const std::uint16_t index = z % 2 ? n : 0;
    file[data + 4 * z] = static_cast<std::uint8_t>(index);
    file[data + 4 * z + 1] = static_cast<std::uint8_t>(index >> 8);
  }
}

}  // namespace

void WriteWorstCase(const std::string& path) {
  Sf2Writer w;
  const int split = w.AddKeyedInstrument("Split", {{0, 59, "Low"}, {60, 127, "High"}});
  const int kit = w.AddKeyedInstrument("Kit", {{35, 35, "Kick"}, {38, 38, "Snare"}, {42, 42, "Hat"}});
  constexpr int Presets = 65534, Banks = 129;
  for (int k = 0; k < Presets; ++k) {
    const auto bank = static_cast<std::uint16_t>(k % Banks);
    const auto program = static_cast<std::uint16_t>(k / Banks % 128);
    w.AddPreset("Preset " + std::to_string(k), bank, program, {{Instrument(bank == 128 ? kit : split)}});
  }
  Write(path, w.Bytes());
}

void WriteOverlappingZones(const std::string& path) {
  constexpr std::uint16_t N = 480;
  Sf2Writer w;
  w.AddSample("S0");
  std::vector<Zone> instrumentZones(N), presetZones(N);
  instrumentZones[0] = Zone(N, SampleId(0));
  instrumentZones[0][0] = KeyRange(0, 0);
  presetZones[0] = Zone(N, Instrument(0));
  w.AddInstrument("I0", instrumentZones);
  w.AddPreset("P0", 0, 0, presetZones);
  std::vector<std::uint8_t> bytes = w.Bytes();
  Alternate(bytes, "pbag", N);
  Alternate(bytes, "ibag", N);
  Write(path, bytes);
}
