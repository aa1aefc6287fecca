#include "ins/PresetIndex.h"

#include <algorithm>

namespace {

// A preset's bank and program as one number that sorts by both.
std::uint32_t PlaceOf(const std::uint8_t* header) {
  return std::uint32_t{Word(header + sf::PresetBank)} << 16 | Word(header + sf::PresetProgram);
}

}  // namespace

PresetIndex::PresetIndex(const BankRecords& records) {
  for (std::size_t k = 0; k < records.presetCount; ++k)
    if (Word(records.presets.Record(k) + sf::PresetProgram) < Programs) presets_.push_back(static_cast<std::uint32_t>(k));
  // The index breaks ties, so file order stays within one place. Each
  // preset's place is read again rather than kept: the header is at hand,
  // and a list as long as the presets is not.
  std::sort(presets_.begin(), presets_.end(), [&](std::uint32_t a, std::uint32_t b) {
    const std::uint32_t placeA = PlaceOf(records.presets.Record(a)), placeB = PlaceOf(records.presets.Record(b));
    return placeA != placeB ? placeA < placeB : a < b;
  });
  for (std::size_t k = 0; k < presets_.size(); ++k) {
    const std::uint16_t bank = Word(records.presets.Record(presets_[k]) + sf::PresetBank);
    if (banks_.empty() || banks_.back() != bank) {
      banks_.push_back(bank);
      bankStarts_.push_back(static_cast<std::uint32_t>(k));
    }
  }
  bankStarts_.push_back(static_cast<std::uint32_t>(presets_.size()));
}

bool PresetIndex::HasBank(int fileBank) const { return std::binary_search(banks_.begin(), banks_.end(), fileBank); }

std::span<const std::uint32_t> PresetIndex::Presets(int fileBank) const {
  const auto at = std::lower_bound(banks_.begin(), banks_.end(), fileBank);
  if (at == banks_.end() || *at != fileBank) return {};
  const auto b = static_cast<std::size_t>(at - banks_.begin());
  return std::span<const std::uint32_t>(presets_).subspan(bankStarts_[b], bankStarts_[b + 1] - bankStarts_[b]);
}
