#pragma once
// Which banks of a file a card's bank number lets through, and the MIDI bank
// each lands on. Melodic banks move up by the card's bank number, and those
// that would land above 127 are left out; the drum bank 128 lands on the
// card's bank number itself. A negative bank number is no MIDI bank, so it
// lets nothing through, as numbers above 128 do.

#include <cstdint>
#include <vector>

#include "ins/BankRecords.h"

struct VisitedBank {
  std::uint16_t fileBank;
  std::int32_t midiBank;
};

inline std::vector<VisitedBank> VisitedBanks(std::int32_t bankNumber) {
  std::vector<VisitedBank> banks;
  if (bankNumber < 0 || bankNumber > sf::DrumBank) return banks;
  for (int f = 0; f + bankNumber <= 127; ++f) banks.push_back({static_cast<std::uint16_t>(f), f + bankNumber});
  banks.push_back({sf::DrumBank, bankNumber});
  return banks;
}
