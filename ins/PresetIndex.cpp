#include "ins/PresetIndex.h"

#include <algorithm>
#include <array>
#include <bit>
#include <numeric>

PresetIndex::PresetIndex(const BankRecords& records) {
  // A counting sort by bank, then one by program within each bank: both
  // stable, so file order stays within each place, in time and room in
  // proportion to the presets however many banks they spread over. Each
  // preset's place is read again rather than kept: the header is at hand.
  const auto program = [&](std::size_t k) { return Word(records.presets.Record(k) + sf::PresetProgram); };
  const auto bank = [&](std::size_t k) { return Word(records.presets.Record(k) + sf::PresetBank); };
  std::array<std::uint64_t, 65536 / 64> present{};  // a bit per file bank
  for (std::size_t k = 0; k < records.presetCount; ++k)
    if (program(k) < Programs) present[bank(k) / 64] |= std::uint64_t{1} << bank(k) % 64;
  for (std::size_t word = 0; word < present.size(); ++word)
    for (std::uint64_t bits = present[word]; bits != 0; bits &= bits - 1)
      banks_.push_back(static_cast<std::uint16_t>(word * 64 + static_cast<std::size_t>(std::countr_zero(bits))));

  // Each bank's place among the banks, up to the highest a preset has.
  std::vector<std::uint32_t> rankOf(banks_.empty() ? 0 : banks_.back() + 1);
  for (std::size_t r = 0; r < banks_.size(); ++r) rankOf[banks_[r]] = static_cast<std::uint32_t>(r);
  bankStarts_.assign(banks_.size() + 1, 0);
  for (std::size_t k = 0; k < records.presetCount; ++k)
    if (program(k) < Programs) ++bankStarts_[rankOf[bank(k)] + 1];
  std::partial_sum(bankStarts_.begin(), bankStarts_.end(), bankStarts_.begin());
  std::vector<std::uint32_t> next(bankStarts_.begin(), bankStarts_.end() - 1);
  presets_.resize(bankStarts_.back());
  for (std::size_t k = 0; k < records.presetCount; ++k)
    if (program(k) < Programs) presets_[next[rankOf[bank(k)]]++] = static_cast<std::uint32_t>(k);

  std::vector<std::uint32_t> sorted;
  for (std::size_t r = 0; r < banks_.size(); ++r) {
    const std::span<std::uint32_t> inBank(presets_.data() + bankStarts_[r], bankStarts_[r + 1] - bankStarts_[r]);
    if (inBank.size() < 2) continue;
    std::array<std::uint32_t, Programs + 1> starts{};
    for (const std::uint32_t k : inBank) ++starts[program(k) + 1];
    std::partial_sum(starts.begin(), starts.end(), starts.begin());
    sorted.resize(inBank.size());
    for (const std::uint32_t k : inBank) sorted[starts[program(k)]++] = k;
    std::copy(sorted.begin(), sorted.end(), inBank.begin());
  }
}

std::span<const std::uint32_t> PresetIndex::Presets(int fileBank) const {
  const auto at = std::lower_bound(banks_.begin(), banks_.end(), fileBank);
  if (at == banks_.end() || *at != fileBank) return {};
  const auto b = static_cast<std::size_t>(at - banks_.begin());
  return std::span<const std::uint32_t>(presets_).subspan(bankStarts_[b], bankStarts_[b + 1] - bankStarts_[b]);
}
