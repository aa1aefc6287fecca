#pragma once
// The cards as the document reads them: plain data, each card a name and
// its bank files in order, each file loaded at a MIDI bank number.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "ins/CardOrigin.h"
#include "ins/SynthPlay.h"

// The most banks a card holds.
inline constexpr std::size_t MaxCardBanks = 256;

// One bank file loaded on a card at a MIDI bank number.
struct TBankEntry {
  std::int32_t number = 0;
  std::string path;
};

// One card: its name and its banks, in the order the card lists them.
struct TCardEntry {
  std::string name;
  std::vector<TBankEntry> banks;
};

// A card of the inventory: its entry, how its synthesizer plays it and where
// it was read from (nothing and empty for a card no synthesizer plays).
struct Card {
  TCardEntry entry;
  std::optional<SynthPlay> play = std::nullopt;
  CardOrigin origin = {};
};
