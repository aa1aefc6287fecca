#include "ins/NoteNames.h"

#include <algorithm>

#include "ins/INSfile.h"
#include "ins/KeySamples.h"
#include "ins/NameText.h"
#include "ins/VisitedBanks.h"

namespace {

bool Same(const std::uint8_t* a, const std::uint8_t* b) { return a && b && SameSample(a, b); }

bool HasSample(const KeySamples& keys) {
  return std::any_of(keys.begin(), keys.end(), [](const std::uint8_t* sample) { return sample != nullptr; });
}

// A drum kit has at least one key whose sample neither neighbour plays.
bool HasLoneKey(const KeySamples& keys) {
  for (int key = 0; key < 128; ++key) {
    if (!keys[key]) continue;
    const std::uint8_t* below = key > 0 ? keys[key - 1] : nullptr;
    const std::uint8_t* above = key < 127 ? keys[key + 1] : nullptr;
    if (!Same(keys[key], below) && !Same(keys[key], above)) return true;
  }
  return false;
}

bool HasTwoSamples(const KeySamples& keys) {
  const std::uint8_t* first = nullptr;
  for (const std::uint8_t* sample : keys) {
    if (!sample) continue;
    if (!first) first = sample;
    else if (!SameSample(first, sample)) return true;
  }
  return false;
}

bool Qualifies(int mode, const KeySamples& keys) {
  switch (mode) {
    case nmAutoDrums: return HasLoneKey(keys);
    case nmMultilayered: return HasTwoSamples(keys);
    default: return true;
  }
}

// One line per run of keys that play the same sample.
void AddKeyLines(const KeySamples& keys, LineList& noteNames) {
  for (int first = 0; first < 128;) {
    if (!keys[first]) {
      ++first;
      continue;
    }
    int last = first;
    while (last < 127 && Same(keys[first], keys[last + 1])) ++last;
    const NameText text(keys[first]);
    const std::string_view name = text.View();
    if (last == first)
      noteNames.Add(first, "=", name);
    else
      noteNames.Add(first, "=", name, " (", first, "-", last, ")");
    first = last + 1;
  }
}

// The banks whose presets the mode examines: only the drum bank for drum
// banks only, every visited bank for the other two, none for an unknown mode.
std::vector<VisitedBank> ExaminedBanks(int mode, std::int32_t bankNumber) {
  std::vector<VisitedBank> banks = VisitedBanks(bankNumber);
  if (mode == nmDrumBanks) std::erase_if(banks, [](VisitedBank b) { return b.fileBank != sf::DrumBank; });
  else if (mode != nmAutoDrums && mode != nmMultilayered) banks.clear();
  return banks;
}

}  // namespace

void AddNoteNames(const BankRecords& records, const PresetIndex& index, int mode, std::int32_t bankNumber,
                  const std::string& baseName, BankLines& lines) {
  KeyMapper mapper(records);
  KeySamples keys;
  for (const VisitedBank bank : ExaminedBanks(mode, bankNumber)) {
    for (int program = 0; program < PresetIndex::Programs; ++program) {
      bool headerDone = false;
      for (const std::uint32_t preset : index.Presets(bank.fileBank, program)) {
        mapper.MapKeys(preset, keys);
        if (!HasSample(keys) || !Qualifies(mode, keys)) continue;
        if (!headerDone) {
          const PresetName name(records.presets.Record(preset));
          lines.noteNames.Add("");
          lines.noteNames.Add("[", name.Text(), " (", baseName, ")]");
          (bank.fileBank == sf::DrumBank ? lines.drumDefs : lines.melodicDefs)
              .Add("Key[", bank.midiBank, ",", program, "]=", name.Text(), " (", baseName, ")");
          headerDone = true;
        }
        AddKeyLines(keys, lines.noteNames);
      }
    }
  }
}
