/*
 * Bounds-checks access to the cards and their banks, and flattens the inventory into text and a
 * file list. Both constructors taking cards enforce the bank limit, so later reads check only
 * indices.
 */
#include "cards/AweControl.h"

#include <algorithm>
#include <stdexcept>

#include "ins/Formats.h"
#include "ins/LineList.h"

// The reference points into the inventory's own entry, so it lasts no longer than that. With 3
// banks, 0 to 2 pass; -1 and 3 are refused before the unsigned cast.
const TBankEntry& TAweCard::Bank(int j) const {
  if (j < 0 || j >= BankCount()) ThrowListIndexError(j);
  return card_->banks[static_cast<std::size_t>(j)];
}

TAweControl::TAweControl(std::vector<TCardEntry> cards) : cards_(std::move(cards)) {
  // Walks the member because the parameter has been moved from; 256 banks pass, 257 throw.
  for (const TCardEntry& card : cards_)
    if (card.banks.size() > TAweCard::MaxBanks) throw std::length_error("A card holds at most 256 banks");
}

TAweControl::TAweControl(std::vector<TCardEntry> cards, std::vector<std::optional<SynthPlay>> plays,
                         std::vector<CardOrigin> origins, std::vector<std::string> settingsRead)
    : TAweControl(std::move(cards)) {
  plays_ = std::move(plays);
  origins_ = std::move(origins);
  settingsRead_ = std::move(settingsRead);
}

const TCardEntry& TAweControl::Entry(int i) const {
  if (i < 0 || i >= CardCount()) ThrowListIndexError(i);
  return cards_[static_cast<std::size_t>(i)];
}

std::string TAweControl::BanksText() const {
  std::string text;
  for (const TCardEntry& card : cards_) {
    text += card.name + "\r\n";
    for (const TBankEntry& bank : card.banks) text += "  " + BankNumberText(bank.number) + " - " + bank.path + "\r\n";
  }
  return text;
}

// Card order first, then settingsRead_; a file named twice stays twice.
std::vector<std::string> TAweControl::SettingsFiles() const {
  std::vector<std::string> files;
  for (const CardOrigin& origin : origins_) files.insert(files.end(), origin.files.begin(), origin.files.end());
  files.insert(files.end(), settingsRead_.begin(), settingsRead_.end());
  return files;
}
