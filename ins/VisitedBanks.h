#pragma once
// Which banks of a file a card visits, and the bank each lands on.

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "ins/BankRecords.h"

// Where a card puts the presets of a file bank, or nothing where it puts none.
using BankLanding = std::function<std::optional<std::int32_t>(std::uint16_t fileBank)>;

// A card of the card software at a bank number: melodic banks move up by
// the number, and those that would land above 127 are left out; the drum
// bank 128 lands on the number itself, in the drum definition. A negative
// number is no MIDI bank, so it lets nothing through, as numbers above 128 do.
inline BankLanding CardLanding(std::int32_t bankNumber) {
  return [bankNumber](std::uint16_t fileBank) -> std::optional<std::int32_t> {
    if (bankNumber < 0 || bankNumber > sf::DrumBank) return std::nullopt;
    if (fileBank == sf::DrumBank) return bankNumber;
    if (fileBank < sf::DrumBank && fileBank + bankNumber <= 127) return fileBank + bankNumber;
    return std::nullopt;
  };
}

struct VisitedBank {
  std::uint16_t fileBank;
  std::int32_t midiBank;
  // A file's drum kits, and on a synthesizer whatever its offset brings to
  // the drum bank, which the drum channel plays.
  bool DrumKits() const { return fileBank == sf::DrumBank || midiBank == sf::DrumBank; }
};

// The file banks (in order) that land, in the order the passes visit them:
// the melodic banks, then the drum bank.
inline std::vector<VisitedBank> VisitedBanks(std::span<const std::uint16_t> fileBanks, const BankLanding& land) {
  std::vector<VisitedBank> banks;
  std::optional<VisitedBank> drums;
  for (const std::uint16_t fileBank : fileBanks) {
    const std::optional<std::int32_t> midiBank = land(fileBank);
    if (!midiBank) continue;
    if (fileBank == sf::DrumBank) drums = VisitedBank{fileBank, *midiBank};
    else banks.push_back({fileBank, *midiBank});
  }
  if (drums) banks.push_back(*drums);
  return banks;
}
