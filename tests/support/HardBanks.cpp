#include "tests/support/HardBanks.h"

#include <algorithm>

#include "tests/support/Sf2Writer.h"

namespace {

// Sets the zone table's indices to 0, n, 0, n, ...
void Alternate(std::vector<std::uint8_t>& file, const char* table, std::uint16_t n) {
  const auto data = static_cast<std::size_t>(std::search(file.begin(), file.end(), table, table + 4) - file.begin()) + 8;
  for (std::size_t z = 0; z < n; ++z) {
    const std::uint16_t index = z % 2 ? n : 0;
    file[data + 4 * z] = static_cast<std::uint8_t>(index);
    file[data + 4 * z + 1] = static_cast<std::uint8_t>(index >> 8);
  }
}

}  // namespace

std::vector<std::uint8_t> OverlappingZonesBank() {
  constexpr std::uint16_t N = 480;
  Sf2Writer w;
  w.AddSample("S0");
  std::vector<Zone> instrumentZones(N), presetZones(N);
  instrumentZones[0] = Zone(N, SampleId(0));
  instrumentZones[0][0] = KeyRange(0, 0);
  presetZones[0] = Zone(N, Instrument(0));
  w.AddInstrument("I0", instrumentZones);
  w.AddPreset("P0", 0, 0, presetZones);
  w.AddPreset("P1", 0, 1, {});
  std::vector<std::uint8_t> bytes = w.Bytes();
  Alternate(bytes, "pbag", N);
  Alternate(bytes, "ibag", N);
  return bytes;
}
