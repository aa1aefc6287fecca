#include "ins/PresetIndex.h"

#include <algorithm>

namespace {

struct Place {
  int bank, program;
  bool Visited() const { return bank < PresetIndex::Banks && program < PresetIndex::Programs; }
};

Place PlaceOf(const std::uint8_t* header) { return {Word(header + sf::PresetBank), Word(header + sf::PresetProgram)}; }

}  // namespace

PresetIndex::PresetIndex(const BankRecords& records) {
  // A counting sort, which keeps file order within each place. Each preset's
  // place is read again rather than kept: the header is at hand, and a list
  // as long as the presets is not.
  blockOf_.fill(NoBlock);
  std::uint8_t blocks = 0;
  for (std::size_t k = 0; k < records.presetCount; ++k)
    if (const Place p = PlaceOf(records.presets.Record(k)); p.Visited() && blockOf_[p.bank] == NoBlock)
      blockOf_[p.bank] = blocks++;
  starts_.assign(blocks * Stride, 0);
  for (std::size_t k = 0; k < records.presetCount; ++k)
    if (const Place p = PlaceOf(records.presets.Record(k)); p.Visited()) ++starts_[Start(p.bank, p.program) + 1];
  // Each block begins where the one before it ends.
  for (std::size_t block = 0; block < blocks; ++block) {
    std::uint32_t* starts = starts_.data() + block * Stride;
    starts[0] = block == 0 ? 0 : starts[-1];
    for (int program = 0; program < Programs; ++program) starts[program + 1] += starts[program];
  }
  presets_.resize(starts_.empty() ? 0 : starts_.back());
  // Each place's start serves as its next slot while it fills, and so ends as
  // the start of the place after it: one step back gives the starts again.
  for (std::size_t k = 0; k < records.presetCount; ++k)
    if (const Place p = PlaceOf(records.presets.Record(k)); p.Visited())
      presets_[starts_[Start(p.bank, p.program)]++] = static_cast<std::uint32_t>(k);
  for (std::size_t block = 0; block < blocks; ++block) {
    std::uint32_t* starts = starts_.data() + block * Stride;
    std::copy_backward(starts, starts + Programs, starts + Stride);
    starts[0] = block == 0 ? 0 : starts[-1];
  }
}

std::span<const std::uint32_t> PresetIndex::Presets(int fileBank, int program) const {
  if (blockOf_[fileBank] == NoBlock) return {};
  const std::size_t start = Start(fileBank, program);
  return std::span<const std::uint32_t>(presets_).subspan(starts_[start], starts_[start + 1] - starts_[start]);
}
