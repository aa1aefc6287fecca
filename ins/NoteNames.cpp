/*
 * Turns each examined bank's presets into note-name sections and the Key definitions that refer to
 * them. For every program, AddNoteNames maps the keys of its presets to sample runs, drops presets
 * the mode rejects, and joins touching runs of one sample into entries. Presets that share a
 * program must be adjacent in the index, since they add to one section, named after the first that
 * qualifies.
 */
#include "ins/NoteNames.h"

#include <algorithm>

#include "ins/DocumentBuilder.h"
#include "ins/KeySamples.h"
#include "ins/NameText.h"
#include "ins/OneLineNames.h"

namespace {

// A null stands for a missing neighbour and matches nothing, so a key at the edge of a gap can
// still be lone.
bool Same(const std::uint8_t* a, const std::uint8_t* b) { return a && b && SameSample(a, b); }

// Keys of a longer run have a neighbour that plays their sample, so only a
// run of one key can be lone: its neighbours are the runs touching it.
bool HasLoneKey(const KeySamples& keys) {
  for (std::size_t i = 0; i < keys.size(); ++i) {
    const SampleRun& run = keys[i];
    if (run.first != run.last) continue;
    // Runs at 36 and 38 leave key 37 silent, so neither counts as the other's neighbour, even with
    // the same sample.
    const std::uint8_t* below = i > 0 && keys[i - 1].last + 1 == run.first ? keys[i - 1].sample : nullptr;
    const std::uint8_t* above = i + 1 < keys.size() && keys[i + 1].first == run.last + 1 ? keys[i + 1].sample : nullptr;
    if (!Same(run.sample, below) && !Same(run.sample, above)) return true;
  }
  return false;
}

bool HasTwoSamples(const KeySamples& keys) {
  // Comparing with the first run is enough: if all equal it, there is only one sample.
  return std::any_of(keys.begin(), keys.end(),
                     [&](const SampleRun& run) { return !SameSample(keys.front().sample, run.sample); });
}

bool Qualifies(NoteNameMode mode, const KeySamples& keys) {
  switch (mode) {
    case NoteNameMode::DrumBanks: return true;
    case NoteNameMode::AutoDrums: return HasLoneKey(keys);
    case NoteNameMode::Multilayered: return HasTwoSamples(keys);
  }
  return true;
}

// One entry per run of keys that play the same sample.
void AddKeyEntries(const KeySamples& keys, SectionList& sections) {
  for (std::size_t i = 0; i < keys.size();) {
    const int first = keys[i].first;
    int last = keys[i].last;
    std::size_t next = i + 1;
    // Runs 36-37 and 38-40 of one sample become 36-40; a silent key between them ends the entry.
    for (; next < keys.size() && keys[next].first == last + 1 && Same(keys[i].sample, keys[next].sample); ++next)
      last = keys[next].last;
    const NameText text(keys[i].sample);
    sections.Add(first, last, text.View());
    i = next;
  }
}

// Whether the mode examines a bank's presets: only drum kits for drum banks
// only, every visited bank for the other two.
bool Examined(NoteNameMode mode, VisitedBank bank) {
  switch (mode) {
    case NoteNameMode::DrumBanks: return bank.DrumKits();
    case NoteNameMode::AutoDrums:
    case NoteNameMode::Multilayered: return true;
  }
  return false;
}

}  // namespace

void AddNoteNames(const BankRecords& records, const PresetIndex& index, NoteNameMode mode,
                  std::span<const VisitedBank> banks, const std::string& baseName, BankNames& names) {
  KeyMapper mapper(records);
  KeySamples keys;
  const auto programOf = [&](std::uint32_t preset) { return Word(records.presets.Record(preset) + sf::PresetProgram); };
  for (const VisitedBank bank : banks) {
    if (!Examined(mode, bank)) continue;
    const std::span<const std::uint32_t> presets = index.Presets(bank.fileBank);
    for (std::size_t i = 0; i < presets.size();) {
      const std::uint16_t program = programOf(presets[i]);
      bool opened = false;
      for (; i < presets.size() && programOf(presets[i]) == program; ++i) {
        const std::uint32_t preset = presets[i];
        mapper.MapKeys(preset, keys);
        // Checked before the section opens, so that a program with no qualifying preset leaves
        // neither an empty section nor a definition.
        if (keys.empty() || !Qualifies(mode, keys)) continue;
        if (!opened) {
          const PresetName name(records.presets.Record(preset));
          // Read before Open, while the size is still the index the new section will get.
          const auto at = static_cast<std::uint32_t>(names.noteSections.Size());
          names.noteSections.Open(HeadingName(std::string(name.Text()) + " (" + baseName + ")"));
          opened = true;
          (bank.fileBank == sf::DrumBank ? names.drum : names.melodic)
              .push_back({DefinitionRef::Key, bank.midiBank, program, at});
        }
        AddKeyEntries(keys, names.noteSections);
      }
    }
  }
}
