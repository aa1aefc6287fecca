/*
 * Keeps the cards in the order they are added, with one check of the bank count for both
 * constructors and for single cards, while joining two inventories needs none, since the other's
 * cards passed it on their way in.
 */
#include "cards/CardInventory.h"

#include <stdexcept>

#include "ins/Formats.h"

CardInventory::CardInventory(std::vector<TCardEntry> cards) {
  cards_.reserve(cards.size());
  for (TCardEntry& card : cards) Add(Card{std::move(card)});
}

CardInventory::CardInventory(std::vector<Card> cards, std::vector<std::string> settingsRead)
    : settingsRead_(std::move(settingsRead)) {
  cards_.reserve(cards.size());
  for (Card& card : cards) Add(std::move(card));
}

void CardInventory::Add(Card card) {
  // Checked before the push, so a refused card leaves the list as it was.
  if (card.entry.banks.size() > MaxCardBanks) throw std::length_error("A card holds at most 256 banks");
  cards_.push_back(std::move(card));
}

void CardInventory::Add(CardInventory other) {
  for (Card& card : other.cards_) cards_.push_back(std::move(card));
  for (std::string& file : other.settingsRead_) settingsRead_.push_back(std::move(file));
}

std::string CardInventory::BanksText() const {
  std::string text;
  for (const Card& card : cards_) {
    text += card.entry.name + "\r\n";
    for (const TBankEntry& bank : card.entry.banks)
      text += "  " + BankNumberText(bank.number) + " - " + bank.path + "\r\n";
  }
  return text;
}

std::vector<std::string> CardInventory::SettingsFiles() const {
  std::vector<std::string> files;
  for (const Card& card : cards_) files.insert(files.end(), card.origin.files.begin(), card.origin.files.end());
  // Duplicates stay: a file that two cards name, or a card and settingsRead_, is listed once for
  // each.
  files.insert(files.end(), settingsRead_.begin(), settingsRead_.end());
  return files;
}
