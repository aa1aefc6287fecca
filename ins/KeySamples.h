#pragma once
// The sample header that plays on each MIDI key of a preset.

#include <cstdint>
#include <span>
#include <vector>

#include "ins/BankRecords.h"
#include "ins/KeySets.h"
#include "ins/RangeOverlay.h"
#include "ins/ZoneGenerators.h"

// Keys first to last that play one sample header.
struct SampleRun {
  int first, last;
  const std::uint8_t* sample;
};

// The keys of a preset that play a sample, as runs in ascending key order;
// neighbouring runs may hold samples of the same name.
using KeySamples = std::vector<SampleRun>;

// Maps the keys of one file's presets. Each preset's zones are followed into
// its instruments' zones; each zone stands by itself: a key range applies to
// the generators after it in the same zone, and a preset zone's range limits
// every instrument zone reached through it. Where zones overlap, the sample
// met first keeps the key.
//
// Zone and instrument index ranges in a file may overlap, so following them
// afresh at every use could revisit the same records a number of times that
// grows with the fourth power of the file's size, and even walking each
// instrument zone, instrument and preset zone once could cost the square.
// Instead each of them is walked once per file, into the sample that first
// reaches each key: as a key once set is never replaced, that says all that
// walking it again would do; and every run of records is covered from
// overlays of aligned blocks (RangeOverlay), so no run costs more than a
// few dozen steps however long it is. An index outside its records is found
// on the first walk that reaches it, and a sample header is looked up only
// when a key takes it.
class KeyMapper {
 public:
  explicit KeyMapper(const BankRecords& records);
  // Its generator walks call back into it.
  KeyMapper(const KeyMapper&) = delete;
  KeyMapper& operator=(const KeyMapper&) = delete;

  void MapKeys(std::size_t preset, KeySamples& keys);

 private:
  // The number of each record's walk in walked_, or KeptWalks::None.
  using Walks = std::vector<std::uint32_t>;

  FirstSamples WalkInstrumentZone(std::size_t zone);
  FirstSamples WalkInstrument(std::uint16_t instrument);
  FirstSamples WalkPresetZone(std::size_t zone);
  template <class Index>
  std::span<const KeyRun> Remembered(Walks& walks, Index index, FirstSamples (KeyMapper::*walk)(Index));
  // Covers into with zones begin to end - 1 of one table, each zone walked once.
  void CoverZones(RangeOverlay& zones, std::size_t begin, std::size_t end, Walks& walks,
                  FirstSamples (KeyMapper::*walk)(std::size_t), FirstSamples& into);

  const BankRecords& records_;
  ZoneGenerators instrumentZoneGenerators_, presetZoneGenerators_;
  RangeOverlay instrumentZoneRuns_, presetZoneRuns_;
  Walks instrumentZones_, instruments_, presetZones_;
  KeptWalks walked_;
};

// Two keys hold the same sample when the 20-byte name fields of their sample
// headers are equal, bytes after a terminating zero included.
bool SameSample(const std::uint8_t* a, const std::uint8_t* b);
