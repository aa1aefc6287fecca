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

std::vector<std::uint8_t> OverlappingZonesBank(std::uint16_t n) {
  Sf2Writer w;
  w.AddSample("S0");
  std::vector<Zone> instrumentZones(n), presetZones(n);
  instrumentZones[0] = Zone(n, SampleId(0));
  instrumentZones[0][0] = KeyRange(0, 0);
  presetZones[0] = Zone(n, Instrument(0));
  w.AddInstrument("I0", instrumentZones);
  w.AddPreset("P0", 0, 0, presetZones);
  w.AddPreset("P1", 0, 1, {});
  std::vector<std::uint8_t> bytes = w.Bytes();
  Alternate(bytes, "pbag", n);
  Alternate(bytes, "ibag", n);
  return bytes;
}

namespace {

// Sets the 16-bit index at offset within each record of the table to
// 0, n, 1, n - 1, ..., counted modulo n / 2 for tables longer than n.
void Nest(std::vector<std::uint8_t>& file, const char* table, std::size_t recordSize, std::size_t offset,
          std::uint16_t n) {
  const auto start = static_cast<std::size_t>(std::search(file.begin(), file.end(), table, table + 4) - file.begin());
  const std::size_t size = file[start + 4] | file[start + 5] << 8 | file[start + 6] << 16 | std::size_t{file[start + 7]} << 24;
  for (std::size_t r = 0; r < size / recordSize; ++r) {
    const std::size_t k = r / 2 % (n / 2);
    const auto index = static_cast<std::uint16_t>(r % 2 ? n - k : k);
    file[start + 8 + r * recordSize + offset] = static_cast<std::uint8_t>(index);
    file[start + 8 + r * recordSize + offset + 1] = static_cast<std::uint8_t>(index >> 8);
  }
}

}  // namespace

std::vector<std::uint8_t> OverlappingLevelsBank(std::uint16_t zones, std::size_t presets) {
  Sf2Writer w;
  for (int s = 0; s < 16; ++s) w.AddSample(s % 2 ? "Hi" : "Lo");
  // One generator a zone: every other one a key range, the rest naming
  // varied samples or instruments. The first preset and the first instrument
  // take all the zones, the others none; nesting the indices then spreads them.
  auto range = [](std::size_t g) {
    const auto low = static_cast<std::uint8_t>(g * 13 % 96);
    return KeyRange(low, static_cast<std::uint8_t>(low + 40));
  };
  std::vector<Zone> instrumentZones, presetZones;
  for (std::size_t z = 0; z < zones; ++z) {
    instrumentZones.push_back({z % 2 ? SampleId(static_cast<std::uint16_t>(z * 7 % 16)) : range(z)});
    presetZones.push_back({z % 2 ? Instrument(static_cast<std::uint16_t>(z * 7919 % zones)) : range(z)});
  }
  w.AddInstrument("I", instrumentZones);
  for (std::size_t i = 1; i < zones; ++i) w.AddInstrument("I", {});
  for (std::size_t p = 0; p < presets; ++p)
    w.AddPreset(std::to_string(p), static_cast<std::uint16_t>(p / 2 % 129), static_cast<std::uint16_t>(p / 2 / 129 % 128),
                p == 0 ? presetZones : std::vector<Zone>{});
  std::vector<std::uint8_t> bytes = w.Bytes();
  Nest(bytes, "phdr", 38, 24, zones);
  Nest(bytes, "pbag", 4, 0, zones);
  Nest(bytes, "inst", 22, 20, zones);
  Nest(bytes, "ibag", 4, 0, zones);
  return bytes;
}
