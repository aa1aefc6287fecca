#pragma once
// Builds small SoundFont files in memory, record by record, so that each test
// shows exactly the presets, zones and samples that matter to it.

#include <cstdint>
#include <string>
#include <vector>

struct Generator {
  std::uint16_t oper;
  std::uint16_t amount;
};

inline Generator KeyRange(std::uint8_t low, std::uint8_t high) {
  return {43, static_cast<std::uint16_t>(low | high << 8)};
}
inline Generator Instrument(std::uint16_t index) { return {41, index}; }
inline Generator SampleId(std::uint16_t index) { return {53, index}; }

using Zone = std::vector<Generator>;

class Sf2Writer {
 public:
  // A name is written into its 20-byte field as given, zero-filled after it;
  // embedded zero bytes stay, so names may differ after the terminating zero.
  int AddSample(const std::string& name);
  int AddInstrument(const std::string& name, const std::vector<Zone>& zones);
  void AddPreset(const std::string& name, std::uint16_t bank, std::uint16_t program, const std::vector<Zone>& zones);

  // One instrument laying each sample on its key range; returns its index.
  struct KeySample {
    std::uint8_t low, high;
    std::string sample;
  };
  int AddKeyedInstrument(const std::string& name, const std::vector<KeySample>& keys);

  // The file; version 0 leaves out the "ifil" chunk.
  std::vector<std::uint8_t> Bytes(std::uint8_t version = 2) const;

  // Where the preset data's chunk header starts in Bytes().
  static std::size_t PresetDataOffset(const std::vector<std::uint8_t>& file);

 private:
  struct Preset {
    std::string name;
    std::uint16_t bank, program, firstZone;
  };
  struct Inst {
    std::string name;
    std::uint16_t firstZone;
  };
  std::vector<Preset> presets_;
  std::vector<std::uint16_t> presetZones_, instrumentZones_;  // first generator of each zone
  std::vector<Generator> presetGens_, instrumentGens_;
  std::vector<Inst> instruments_;
  std::vector<std::string> samples_;
};

// Writes bytes to a fresh file in the test's temporary folder; returns its path.
std::string WriteTempFile(const std::string& name, const std::vector<std::uint8_t>& bytes);
