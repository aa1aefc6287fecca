/*
 * Works out which sample header sounds on each key of a preset by visiting zones and generators in
 * file order, and compares the result with KeyMapper's, preset by preset. The walk nests: preset
 * zones lead to instruments, instrument zones to samples, and the first sample to claim a key
 * keeps it. Both sides work from the same BankRecords, so comparing header pointers is enough to
 * tell whether they chose the same record.
 */
#include "tests/support/PlainKeyWalk.h"

#include <algorithm>
#include <vector>

#include "ins/BankBody.h"
#include "tests/support/MemoryFiles.h"

namespace {

struct PlainRange {
  int low = 0, high = 127;
};

// A zone's generators run from its own index up to the next zone's, so the record after the last
// zone is read too; an end at or below the start visits nothing.
template <class Visit>
void ForEachGenerator(const RecordTable& zones, const RecordTable& generators, std::size_t zone, Visit visit) {
  const std::size_t first = Word(zones.Record(zone)), end = Word(zones.Record(zone + 1));
  for (std::size_t g = first; g < end; ++g) visit(generators.Record(g));
}

// The header is looked up only once a free key turns up, so a sample left without keys is never
// fetched from the table.
void SetSample(const BankRecords& records, std::uint16_t sample, PlainRange range, KeyArray& keys) {
  const std::uint8_t* header = nullptr;
  for (int key = range.low; key <= std::min(range.high, 127); ++key) {
    if (keys[key]) continue;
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
          // Intersects with the preset zone's range: 36-60 and 40-127 give 40-60, while disjoint
          // ranges put low above high and so cover no key. Starting from presetRange makes a later
          // key range replace an earlier one; it affects only the samples that follow it in the
          // zone.
          range.low = std::max<int>(gen[2], presetRange.low);
          range.high = std::min<int>(gen[3], presetRange.high);
          break;
        case sf::GenSampleId:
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

namespace {

// The keys of one preset, or nothing when mapping it found the file corrupted.
template <class Map>
bool Mapped(Map map, KeyArray& keys) {
  // Exceptions of other types pass through. After a failure keys may be partly filled.
  try {
    map(keys);
    return true;
  } catch (const CorruptedBank&) {
    return false;
  }
}

// The mapper's runs key by key; false unless the runs are in ascending
// order, apart and not empty, each with a sample.
bool Expand(const KeySamples& runs, KeyArray& keys) {
  // The lowest key the coming run may start on: after a run 0-35 it is 36, so a run from 35 fails,
  // while one from 40 leaves keys 36 to 39 untouched.
  int next = 0;
  for (const SampleRun& run : runs) {
    if (run.first < next || run.last < run.first || run.last > 127 || !run.sample) return false;
    for (int key = run.first; key <= run.last; ++key) keys[key] = run.sample;
    next = run.last + 1;
  }
  return true;
}

}  // namespace

std::string KeyMapDisagreement(std::span<const std::uint8_t> file) {
  MemoryFiles files;
  files.Put("bank", std::vector<std::uint8_t>(file.begin(), file.end()));
  BankBody body;
  BankRecords records;
  try {
    body = ReadBankBody(*files.Open("bank"));
    records = LocateRecords(body.Data());
  } catch (const CorruptedBank&) {
    return {};
  }
  // One mapper serves the presets in turn, so anything it carries from one to the next is tested
  // as well.
  KeyMapper mapper(records);
  for (std::size_t preset = 0; preset < records.presetCount; ++preset) {
    const std::string where = "preset " + std::to_string(preset) + ": ";
    KeyArray plain{}, mapped{};
    KeySamples runs;
    bool ordered = true;
    const bool plainDone = Mapped([&](KeyArray& keys) { PlainMapKeys(records, preset, keys); }, plain);
    const bool mapperDone = Mapped(
        [&](KeyArray& keys) {
          mapper.MapKeys(preset, runs);
          ordered = Expand(runs, keys);
        },
        mapped);
    if (!ordered) return where + "the mapper's runs are out of order";
    if (plainDone != mapperDone)
      return where + (plainDone ? "only the mapper" : "only the plain walk") + " finds the file corrupted";
    // Skipped when both sides failed, since the arrays may then be half filled.
    for (int key = 0; key < 128 && plainDone; ++key)
      if (plain[key] != mapped[key]) return where + "key " + std::to_string(key) + " plays another sample";
    if (!plainDone) break;  // the reader gives up on the file here
  }
  return {};
}
