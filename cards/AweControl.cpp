#include "cards/AweControl.h"

#include <stdexcept>

#include "ins/Formats.h"

TAweCard::TAweCard(const std::vector<TBankEntry>& banks) {
  if (banks.size() > MaxBanks) throw std::length_error("A card holds at most 256 banks");
  for (std::size_t j = 0; j < banks.size(); ++j) {
    Banks.Add(banks[j].path);
    BankNumbers[j] = banks[j].number;
  }
}

TAweControl::TAweControl(const std::vector<TCardEntry>& cards) {
  for (const TCardEntry& card : cards) CardList.AddObject(card.name, std::make_unique<TAweCard>(card.banks));
}

std::string TAweControl::BanksText() const {
  std::string text;
  for (int i = 0; i < CardCount(); ++i) {
    text += CardName(i) + "\r\n";
    const TAweCard& card = Card(i);
    for (int j = 0; j < card.BankCount(); ++j)
      text += "  " + BankNumberText(card.BankNumber(j)) + " - " + card.BankFile(j) + "\r\n";
  }
  return text;
}
