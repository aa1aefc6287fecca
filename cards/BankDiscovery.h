#pragma once
// Which bank files one card has loaded, read from the card's settings in the
// registry, with the synthesizer bank looked for on disk when the settings
// do not name it.

#include <stdexcept>
#include <string>
#include <vector>

#include "cards/CardInventory.h"
#include "platform/Machine.h"

// A card whose settings list more banks than a card holds.
class ETooManyBanks : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The card's banks: the synthesizer bank first at bank number 0 when there
// is one, then the user banks in the order of their sorted value names.
// Throws ERegistryException and EConvertError, whose messages name the key
// and the value, and ETooManyBanks.
std::vector<TBankEntry> ReadBanks(Machine& machine, const std::string& cardKey);

// Looks for the synthesizer bank file of setting (at least one character) in
// the SFBANK folder of $SOUND, then in the system directory, ".SBK" before
// ".SF2"; settings '1' to '3' then fall back to '0'. True when found: setting
// then holds the file's path.
bool FindSynthBank(Machine& machine, std::string& setting);
