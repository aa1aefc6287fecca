#include "ins/PresetIndex.h"

namespace {

constexpr int Slots = PresetIndex::Banks * PresetIndex::Programs;

// The slot of a preset, or -1 for a bank or program that no pass visits.
int SlotOf(const std::uint8_t* header) {
  const int bank = Word(header + sf::PresetBank);
  const int program = Word(header + sf::PresetProgram);
  if (bank >= PresetIndex::Banks || program >= PresetIndex::Programs) return -1;
  return bank * PresetIndex::Programs + program;
}

}  // namespace

PresetIndex::PresetIndex(const BankRecords& records) : starts_(Slots + 1, 0) {
  // A counting sort: it keeps file order within each slot.
  std::vector<int> slots(records.presetCount);
  for (std::size_t k = 0; k < records.presetCount; ++k) {
    slots[k] = SlotOf(records.presets.Record(k));
    if (slots[k] >= 0) ++starts_[slots[k] + 1];
  }
  for (int slot = 0; slot < Slots; ++slot) starts_[slot + 1] += starts_[slot];
  presets_.resize(starts_[Slots]);
  std::vector<std::uint32_t> next(starts_.begin(), starts_.end() - 1);
  for (std::size_t k = 0; k < records.presetCount; ++k)
    if (slots[k] >= 0) presets_[next[slots[k]]++] = static_cast<std::uint32_t>(k);
}

std::span<const std::uint32_t> PresetIndex::Presets(int fileBank, int program) const {
  const int slot = fileBank * Programs + program;
  return std::span<const std::uint32_t>(presets_).subspan(starts_[slot], starts_[slot + 1] - starts_[slot]);
}
