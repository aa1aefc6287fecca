#pragma once
// The card inventory: the cards in order, each with the bank files it has
// loaded and the MIDI bank number of each, how its synthesizer plays them
// and where it was read from. It is filled as the cards are gathered, and
// only read after that.

#include <string>
#include <vector>

#include "ins/CardBanks.h"

class CardInventory {
 public:
  CardInventory() = default;
  // Cards that no synthesizer plays. At most MaxCardBanks banks a card; more
  // is a caller's fault (std::length_error), here and in Add.
  explicit CardInventory(std::vector<TCardEntry> cards);
  // settingsRead: every settings file detection looked at, whether or not it
  // gave a card.
  CardInventory(std::vector<Card> cards, std::vector<std::string> settingsRead);

  // After the cards gathered so far.
  void Add(Card card);
  // Every card of another inventory after these, and the settings files it
  // looked at.
  void Add(CardInventory other);

  int CardCount() const { return static_cast<int>(cards_.size()); }
  const std::vector<Card>& Cards() const { return cards_; }
  // Every settings file the synthesizers' cards were read from, and every
  // one looked at that gave none.
  std::vector<std::string> SettingsFiles() const;

  // Every card's name, then each of its banks as "  %.3u - %s", every line
  // ending in CR LF.
  std::string BanksText() const;

 private:
  std::vector<Card> cards_;
  std::vector<std::string> settingsRead_;
};
