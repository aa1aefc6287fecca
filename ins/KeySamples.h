#pragma once
// The sample header that plays on each MIDI key of a preset.

#include <array>
#include <cstdint>
#include <deque>
#include <vector>

#include "ins/BankRecords.h"

using KeySamples = std::array<const std::uint8_t*, 128>;

// A set of MIDI keys, 0 to 127.
struct KeySet {
  std::uint64_t low = 0, high = 0;  // keys 0 to 63, keys 64 to 127

  // The keys from first to last; keys above 127 are left out.
  static KeySet Range(int first, int last);
  bool Empty() const { return (low | high) == 0; }
  KeySet operator&(KeySet other) const { return {low & other.low, high & other.high}; }
  KeySet Without(KeySet other) const { return {low & ~other.low, high & ~other.high}; }
};

// The sample that first reaches each key when a stretch of a preset is walked
// with no outer key range limiting it.
struct FirstSamples {
  KeySet covered;
  std::array<std::uint16_t, 128> sample{};

  // Gives each key of keys not covered yet the sample index.
  void Cover(KeySet keys, std::uint16_t index);
  // Gives each key of keys not covered yet the sample that other has there.
  void Cover(KeySet keys, const FirstSamples& other);
};

// Maps the keys of one file's presets. Each preset's zones are followed into
// its instruments' zones; each zone stands by itself: a key range applies to
// the generators after it in the same zone, and a preset zone's range limits
// every instrument zone reached through it. Where zones overlap, the sample
// met first keeps the key.
//
// Zone and instrument index ranges in a file may overlap, so following them
// afresh at every use could revisit the same records a number of times that
// grows with the fourth power of the file's size. Instead each instrument
// zone, instrument and preset zone is walked once per file, into the sample
// that first reaches each key: as a key once set is never replaced, that says
// all that walking it again would do. An index outside its records is found
// on the first walk, when the preset that reaches it is mapped, and a sample
// header is looked up only when a key takes it.
class KeyMapper {
 public:
  explicit KeyMapper(const BankRecords& records);

  void MapKeys(std::size_t preset, KeySamples& keys);

 private:
  // Where each record's walk is kept in walked_, or NotWalked.
  using Walks = std::vector<std::uint32_t>;
  static constexpr std::uint32_t NotWalked = ~0u;

  FirstSamples WalkInstrumentZone(std::size_t zone);
  FirstSamples WalkInstrument(std::uint16_t instrument);
  FirstSamples WalkPresetZone(std::size_t zone);
  template <class Index>
  const FirstSamples& Remembered(Walks& walks, Index index, FirstSamples (KeyMapper::*walk)(Index));

  const BankRecords& records_;
  Walks instrumentZones_, instruments_, presetZones_;
  std::deque<FirstSamples> walked_;
};

// Two keys hold the same sample when the 20-byte name fields of their sample
// headers are equal, bytes after a terminating zero included.
bool SameSample(const std::uint8_t* a, const std::uint8_t* b);
