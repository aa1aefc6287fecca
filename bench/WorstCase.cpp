/*
 * Builds each bank whole in memory, then hands the bytes to Write. Two banks are put together here
 * through Sf2Writer, instruments before the presets that refer to them by index; the other two
 * come ready-made from the test support code.
 */
#include "bench/WorstCase.h"

#include <cstdio>
#include <fstream>
#include <stdexcept>

#include "tests/support/HardBanks.h"
#include "tests/support/Sf2Writer.h"

namespace {

void Write(const std::string& path, const std::vector<std::uint8_t>& bytes) {
  std::ofstream out(path, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  // A failed open leaves the stream failed too, so this one check covers both steps.
  if (!out) throw std::runtime_error("cannot write " + path);
}

}  // namespace

void WriteWorstCase(const std::string& path) {
  Sf2Writer w;
  const int split = w.AddKeyedInstrument("Split", {{0, 59, "Low"}, {60, 127, "High"}});
  const int kit = w.AddKeyedInstrument("Kit", {{35, 35, "Kick"}, {38, 38, "Snare"}, {42, 42, "Hat"}});
  constexpr int Presets = 65534, Banks = 129;
  for (int k = 0; k < Presets; ++k) {
    // The bank moves fastest: k = 300 gives bank 42, program 2. After 129 x 128 = 16,512 presets
    // the pairs start again, so each is used three or four times.
    const auto bank = static_cast<std::uint16_t>(k % Banks);
    const auto program = static_cast<std::uint16_t>(k / Banks % 128);
    w.AddPreset("Preset " + std::to_string(k), bank, program, {{Instrument(bank == 128 ? kit : split)}});
  }
  Write(path, w.Bytes());
}

void WriteOverlappingZones(const std::string& path) { Write(path, OverlappingZonesBank()); }

void WriteOverlappingLevels(const std::string& path, std::uint16_t zones, std::size_t presets) {
  Write(path, OverlappingLevelsBank(zones, presets));
}

void WriteNoteHeavy(const std::string& path) {
  Sf2Writer w;
  // 255 x 128 zones of two generators each: the most that 16-bit generator
  // indices can address.
  constexpr int Instruments = 255, Presets = 65534, Banks = 129;
  // Counts on across the instruments, 0 to 32,639, so the number alone keeps every sample name
  // different.
  int sample = 0;
  for (int i = 0; i < Instruments; ++i) {
    std::vector<Sf2Writer::KeySample> keys;
    for (int key = 0; key < 128; ++key) {
      char name[24];
      std::snprintf(name, sizeof name, "Sample %05d of %05d", sample++ % 100000, i);
      keys.push_back({static_cast<std::uint8_t>(key), static_cast<std::uint8_t>(key), name});
    }
    w.AddKeyedInstrument("Keys " + std::to_string(i), keys);
  }
  for (int k = 0; k < Presets; ++k) {
    const auto bank = static_cast<std::uint16_t>(k % Banks);
    const auto program = static_cast<std::uint16_t>(k / Banks % 128);
    // Instruments are named by index, counted from 0 in the order added; k = 255 is back at the
    // first.
    w.AddPreset("Preset " + std::to_string(k), bank, program,
                {{Instrument(static_cast<std::uint16_t>(k % Instruments))}});
  }
  Write(path, w.Bytes());
}
