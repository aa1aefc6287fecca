#pragma once
// The preset data of a bank file, used in place and read-only: nine
// sub-chunks located by position in one block, and bounds-checked access to
// their records. Every
// view into the block is handed out by Record(), so no other code does offset
// arithmetic on sizes taken from the file.

#include <cstdint>
#include <span>
#include <stdexcept>

// A bank file that cannot be read as one: too short, wrong form type, or a
// size or index that leads outside its data.
class CorruptedBank : public std::runtime_error {
 public:
  CorruptedBank() : std::runtime_error("corrupted bank file") {}
};

inline std::uint16_t Word(const std::uint8_t* at) { return static_cast<std::uint16_t>(at[0] | at[1] << 8); }
inline std::uint32_t DoubleWord(const std::uint8_t* at) {
  return at[0] | at[1] << 8 | at[2] << 16 | static_cast<std::uint32_t>(at[3]) << 24;
}

// The records of one sub-chunk, all of one size.
class RecordTable {
 public:
  RecordTable() = default;
  RecordTable(std::span<const std::uint8_t> data, std::size_t recordSize)
      : data_(data), recordSize_(recordSize), count_(data.size() / recordSize) {}

  // Counted once: every access checks its index against it.
  std::size_t Count() const { return count_; }

  const std::uint8_t* Record(std::size_t index) const {
    if (index >= Count()) throw CorruptedBank();
    return data_.data() + index * recordSize_;
  }

 private:
  std::span<const std::uint8_t> data_;
  std::size_t recordSize_ = 1;
  std::size_t count_ = 0;
};

// Record sizes and field offsets.
namespace sf {
constexpr std::size_t PresetHeaderSize = 38, ZoneSize = 4, GeneratorSize = 4, InstrumentSize = 22,
                      SampleHeaderSize = 46;
constexpr std::size_t PresetProgram = 20, PresetBank = 22, PresetZoneIndex = 24;
constexpr std::size_t InstrumentZoneIndex = 20;
constexpr std::uint16_t GenInstrument = 41, GenKeyRange = 43, GenSampleId = 53;
constexpr std::uint16_t DrumBank = 128;
}  // namespace sf

struct BankRecords {
  RecordTable presets, presetZones, presetGenerators, instruments, instrumentZones, instrumentGenerators,
      samples;
  // The last preset header only ends the zones of the one before it.
  std::size_t presetCount = 0;
};

// Locates the nine sub-chunks of the preset data, by position alone.
BankRecords LocateRecords(std::span<const std::uint8_t> body);
