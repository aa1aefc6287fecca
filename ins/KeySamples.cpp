#include "ins/KeySamples.h"

#include <algorithm>
#include <cstring>

#include "ins/NameText.h"

namespace {

// The zones that have a next zone record to end their generators; zone
// records hold 16-bit indices, so no run of zones reaches further.
std::size_t Runnable(const RecordTable& zones) {
  return zones.Count() == 0 ? 0 : std::min<std::size_t>(zones.Count() - 1, 65536);
}

}  // namespace

KeyMapper::KeyMapper(const BankRecords& records)
    : records_(records),
      instrumentZoneGenerators_(
          records.instrumentGenerators, sf::GenSampleId,
          [](std::uint16_t sample, KeyRange keys, FirstSamples& into) { into.Cover(keys, sample); }),
      presetZoneGenerators_(records.presetGenerators, sf::GenInstrument,
                            [this](std::uint16_t instrument, KeyRange keys, FirstSamples& into) {
                              into.Cover(keys, Remembered(instruments_, instrument, &KeyMapper::WalkInstrument));
                            }),
      instrumentZoneRuns_(Runnable(records.instrumentZones)),
      presetZoneRuns_(Runnable(records.presetZones)),
      instrumentZones_(records.instrumentZones.Count(), KeptWalks::None),
      instruments_(records.instruments.Count(), KeptWalks::None),
      presetZones_(records.presetZones.Count(), KeptWalks::None) {}

// The walk of a record, made on its first use. An index outside the records
// is left to the walk, which reads that record and so finds the file corrupted.
template <class Index>
std::span<const KeyRun> KeyMapper::Remembered(Walks& walks, Index index,
                                              FirstSamples (KeyMapper::*walk)(Index)) {
  if (index < walks.size() && walks[index] != KeptWalks::None) return walked_.Walk(walks[index]);
  const FirstSamples first = (this->*walk)(index);
  walks[index] = walked_.Keep(first);
  return walked_.Walk(walks[index]);
}

void KeyMapper::CoverZones(RangeOverlay& zones, std::size_t begin, std::size_t end, Walks& walks,
                           FirstSamples (KeyMapper::*walk)(std::size_t), FirstSamples& into) {
  if (begin < end && end > zones.Count()) throw CorruptedBank();
  zones.Cover(begin, end, into, [&](std::size_t zone, FirstSamples& covered) {
    covered.Cover(KeyRange{}, Remembered(walks, zone, walk));
  });
}

// A key range in an instrument zone applies to the sample generators after it
// in that zone; the preset zone's range is applied where the instrument is used.
FirstSamples KeyMapper::WalkInstrumentZone(std::size_t zone) {
  const RecordTable& zones = records_.instrumentZones;
  return instrumentZoneGenerators_.Walk(Word(zones.Record(zone)), Word(zones.Record(zone + 1)));
}

FirstSamples KeyMapper::WalkInstrument(std::uint16_t instrument) {
  const std::size_t begin = Word(records_.instruments.Record(instrument) + sf::InstrumentZoneIndex);
  const std::size_t end = Word(records_.instruments.Record(instrument + std::size_t{1}) + sf::InstrumentZoneIndex);
  FirstSamples first;
  CoverZones(instrumentZoneRuns_, begin, end, instrumentZones_, &KeyMapper::WalkInstrumentZone, first);
  return first;
}

// A key range in a preset zone limits the instruments named after it in that zone.
FirstSamples KeyMapper::WalkPresetZone(std::size_t zone) {
  const RecordTable& zones = records_.presetZones;
  return presetZoneGenerators_.Walk(Word(zones.Record(zone)), Word(zones.Record(zone + 1)));
}

void KeyMapper::MapKeys(std::size_t preset, KeySamples& keys) {
  keys.clear();
  const std::size_t begin = Word(records_.presets.Record(preset) + sf::PresetZoneIndex);
  const std::size_t end = Word(records_.presets.Record(preset + 1) + sf::PresetZoneIndex);
  FirstSamples mapped;
  CoverZones(presetZoneRuns_, begin, end, presetZones_, &KeyMapper::WalkPresetZone, mapped);
  // The sample headers are looked up only for keys that take them, so an index
  // out of range is noticed exactly when it would be used.
  for (const KeyRun& run : mapped.Runs()) keys.push_back({run.first, run.last, records_.samples.Record(run.sample)});
}

// Runs of keys mostly hold one sample header, whose name needs no comparing.
bool SameSample(const std::uint8_t* a, const std::uint8_t* b) {
  return a == b || std::memcmp(a, b, NameFieldSize) == 0;
}
