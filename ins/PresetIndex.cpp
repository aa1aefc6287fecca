#include "ins/PresetIndex.h"

#include <algorithm>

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
  // A counting sort, which keeps file order within each slot. Each preset's
  // slot is read again rather than kept: the header is at hand, and a list
  // as long as the presets is not.
  for (std::size_t k = 0; k < records.presetCount; ++k)
    if (const int slot = SlotOf(records.presets.Record(k)); slot >= 0) ++starts_[slot + 1];
  for (int slot = 0; slot < Slots; ++slot) starts_[slot + 1] += starts_[slot];
  presets_.resize(starts_[Slots]);
  // Each slot's start serves as its next place while it fills, and so ends
  // as the start of the slot after it: one step back gives the starts again.
  for (std::size_t k = 0; k < records.presetCount; ++k)
    if (const int slot = SlotOf(records.presets.Record(k)); slot >= 0)
      presets_[starts_[slot]++] = static_cast<std::uint32_t>(k);
  std::copy_backward(starts_.begin(), starts_.end() - 1, starts_.end());
  starts_[0] = 0;
}

std::span<const std::uint32_t> PresetIndex::Presets(int fileBank, int program) const {
  const int slot = fileBank * Programs + program;
  return std::span<const std::uint32_t>(presets_).subspan(starts_[slot], starts_[slot + 1] - starts_[slot]);
}
