/*
 * Finds the sample header for each key of a preset by following the records in their stored order:
 * preset zones lead to instruments, whose zones lead to samples, and key ranges narrow on the way.
 * The first sample to reach a key keeps it, so the order of zones decides where layers overlap.
 */
#include "fuzz/PlainKeyWalk.h"

#include <algorithm>

namespace {

// Both ends are included; low above high means no keys.
struct PlainRange {
  int low = 0, high = 127;
};

template <class Visit>
void ForEachGenerator(const RecordTable& zones, const RecordTable& generators, std::size_t zone, Visit visit) {
  // A zone ends where the next one begins, so the record after it is read too. Equal indexes mean
  // no generators.
  const std::size_t first = Word(zones.Record(zone)), end = Word(zones.Record(zone + 1));
  for (std::size_t g = first; g < end; ++g) visit(generators.Record(g));
}

void SetSample(const BankRecords& records, std::uint16_t sample, PlainRange range, KeyArray& keys) {
  const std::uint8_t* header = nullptr;
  // The high end comes from a byte and can reach 255, hence the cap.
  for (int key = range.low; key <= std::min(range.high, 127); ++key) {
    if (keys[key]) continue;
    // Looked up at the first free key, so a sample that would gain no key is not read.
    if (!header) header = records.samples.Record(sample);
    keys[key] = header;
  }
}

void MapInstrument(const BankRecords& records, std::uint16_t instrument, PlainRange presetRange,
                   KeyArray& keys) {
  const std::size_t first = Word(records.instruments.Record(instrument) + sf::InstrumentZoneIndex);
  const std::size_t end = Word(records.instruments.Record(instrument + std::size_t{1}) + sf::InstrumentZoneIndex);
  for (std::size_t zone = first; zone < end; ++zone) {
    PlainRange range = presetRange;
    ForEachGenerator(records.instrumentZones, records.instrumentGenerators, zone, [&](const std::uint8_t* gen) {
      switch (Word(gen)) {
        case sf::GenKeyRange:
          // Presets keys 36-60 and instrument keys 48-72 leave 48-60.
          range.low = std::max<int>(gen[2], presetRange.low);
          range.high = std::min<int>(gen[3], presetRange.high);
          break;
        case sf::GenSampleId:
          // Uses the range read so far; a key range later in the zone does not affect this sample.
          SetSample(records, Word(gen + 2), range, keys);
          break;
      }
    });
  }
}

}  // namespace

void PlainMapKeys(const BankRecords& records, std::size_t preset, KeyArray& keys) {
  keys.fill(nullptr);
  const std::size_t first = Word(records.presets.Record(preset) + sf::PresetZoneIndex);
  const std::size_t end = Word(records.presets.Record(preset + 1) + sf::PresetZoneIndex);
  for (std::size_t zone = first; zone < end; ++zone) {
    PlainRange range;
    ForEachGenerator(records.presetZones, records.presetGenerators, zone, [&](const std::uint8_t* gen) {
      switch (Word(gen)) {
        case sf::GenKeyRange:
          range = {gen[2], gen[3]};
          break;
        case sf::GenInstrument:
          MapInstrument(records, Word(gen + 2), range, keys);
          break;
      }
    });
  }
}
