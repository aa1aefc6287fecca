#include "ins/KeySamples.h"

#include <algorithm>
#include <bit>
#include <cstring>

#include "ins/NameText.h"

KeySet KeySet::Range(int first, int last) {
  last = std::min(last, 127);
  if (first > last) return {};
  // Keys below last + 1, less keys below first.
  auto below = [](int key) -> KeySet {
    if (key >= 128) return {~0ull, ~0ull};
    if (key >= 64) return {~0ull, key == 64 ? 0 : ~0ull >> (128 - key)};
    return {key == 0 ? 0 : ~0ull >> (64 - key), 0};
  };
  return below(last + 1).Without(below(first));
}

namespace {

// Calls visit with each key of keys, lowest first.
template <class Visit>
void ForEachKey(KeySet keys, Visit visit) {
  for (std::uint64_t bits = keys.low; bits; bits &= bits - 1) visit(std::countr_zero(bits));
  for (std::uint64_t bits = keys.high; bits; bits &= bits - 1) visit(64 + std::countr_zero(bits));
}

// The generator records that a zone's record and the next one bound; none when
// the end is not above the start.
template <class Visit>
void ForEachGenerator(const RecordTable& zones, const RecordTable& generators, std::size_t zone, Visit visit) {
  const std::size_t first = Word(zones.Record(zone)), end = Word(zones.Record(zone + 1));
  for (std::size_t g = first; g < end; ++g) visit(generators.Record(g));
}

}  // namespace

void FirstSamples::Cover(KeySet keys, std::uint16_t index) {
  const KeySet fresh = keys.Without(covered);
  ForEachKey(fresh, [&](int key) { sample[key] = index; });
  covered = {covered.low | fresh.low, covered.high | fresh.high};
}

void FirstSamples::Cover(KeySet keys, const FirstSamples& other) {
  const KeySet fresh = (keys & other.covered).Without(covered);
  ForEachKey(fresh, [&](int key) { sample[key] = other.sample[key]; });
  covered = {covered.low | fresh.low, covered.high | fresh.high};
}

KeyMapper::KeyMapper(const BankRecords& records)
    : records_(records),
      instrumentZones_(records.instrumentZones.Count(), NotWalked),
      instruments_(records.instruments.Count(), NotWalked),
      presetZones_(records.presetZones.Count(), NotWalked) {}

// The walk of a record, made on its first use. An index outside the records
// is left to the walk, which reads that record and so finds the file corrupted.
template <class Index>
const FirstSamples& KeyMapper::Remembered(Walks& walks, Index index, FirstSamples (KeyMapper::*walk)(Index)) {
  if (index < walks.size() && walks[index] != NotWalked) return walked_[walks[index]];
  const FirstSamples first = (this->*walk)(index);
  walks[index] = static_cast<std::uint32_t>(walked_.size());
  return walked_.emplace_back(first);
}

// A key range in an instrument zone applies to the sample generators after it
// in that zone; the preset zone's range is applied where the instrument is used.
FirstSamples KeyMapper::WalkInstrumentZone(std::size_t zone) {
  FirstSamples first;
  KeySet range = KeySet::Range(0, 127);
  ForEachGenerator(records_.instrumentZones, records_.instrumentGenerators, zone, [&](const std::uint8_t* gen) {
    switch (Word(gen)) {
      case sf::GenKeyRange: range = KeySet::Range(gen[2], gen[3]); break;
      case sf::GenSampleId: first.Cover(range, Word(gen + 2)); break;
    }
  });
  return first;
}

FirstSamples KeyMapper::WalkInstrument(std::uint16_t instrument) {
  const std::size_t begin = Word(records_.instruments.Record(instrument) + sf::InstrumentZoneIndex);
  const std::size_t end = Word(records_.instruments.Record(instrument + std::size_t{1}) + sf::InstrumentZoneIndex);
  FirstSamples first;
  for (std::size_t zone = begin; zone < end; ++zone)
    first.Cover(KeySet::Range(0, 127), Remembered(instrumentZones_, zone, &KeyMapper::WalkInstrumentZone));
  return first;
}

// A key range in a preset zone limits the instruments named after it in that zone.
FirstSamples KeyMapper::WalkPresetZone(std::size_t zone) {
  FirstSamples first;
  KeySet range = KeySet::Range(0, 127);
  ForEachGenerator(records_.presetZones, records_.presetGenerators, zone, [&](const std::uint8_t* gen) {
    switch (Word(gen)) {
      case sf::GenKeyRange: range = KeySet::Range(gen[2], gen[3]); break;
      case sf::GenInstrument:
        first.Cover(range, Remembered(instruments_, Word(gen + 2), &KeyMapper::WalkInstrument));
        break;
    }
  });
  return first;
}

void KeyMapper::MapKeys(std::size_t preset, KeySamples& keys) {
  keys.fill(nullptr);
  const std::size_t begin = Word(records_.presets.Record(preset) + sf::PresetZoneIndex);
  const std::size_t end = Word(records_.presets.Record(preset + 1) + sf::PresetZoneIndex);
  FirstSamples mapped;
  for (std::size_t zone = begin; zone < end; ++zone)
    mapped.Cover(KeySet::Range(0, 127), Remembered(presetZones_, zone, &KeyMapper::WalkPresetZone));
  // The sample headers are looked up only for keys that take them, so an index
  // out of range is noticed exactly when it would be used.
  ForEachKey(mapped.covered, [&](int key) { keys[key] = records_.samples.Record(mapped.sample[key]); });
}

// Runs of keys mostly hold one sample header, whose name needs no comparing.
bool SameSample(const std::uint8_t* a, const std::uint8_t* b) {
  return a == b || std::memcmp(a, b, NameFieldSize) == 0;
}
