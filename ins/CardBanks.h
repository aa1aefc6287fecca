#pragma once
// The cards as the document reads them: plain data, each card a name and
// its bank files in order, each file loaded at a MIDI bank number.

#include <cstdint>
#include <string>
#include <vector>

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
