#pragma once
// The card inventory: the cards in order, each with the bank files it has
// loaded and the MIDI bank number of each. It is filled once, when it is
// made, and only read after that.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "cards/CardOrigin.h"
#include "ins/CardBanks.h"
#include "ins/SynthPlay.h"

// One card's banks, read through the inventory that holds them.
class TAweCard {
 public:
  static constexpr int MaxBanks = 256;

  explicit TAweCard(const TCardEntry& card) : card_(&card) {}

  int BankCount() const { return static_cast<int>(card_->banks.size()); }
  const std::string& BankFile(int j) const { return Bank(j).path; }
  std::int32_t BankNumber(int j) const { return Bank(j).number; }

 private:
  const TBankEntry& Bank(int j) const;

  const TCardEntry* card_;
};

class TAweControl {
 public:
  TAweControl() = default;
  // At most TAweCard::MaxBanks banks a card; more is a caller's fault
  // (std::length_error).
  explicit TAweControl(std::vector<TCardEntry> cards);
  // Cards of software synthesizers as well: plays[i] says how card i's
  // synthesizer plays its SoundFonts, origins[i] where the card was read
  // from (both empty for other cards); settingsRead, every settings file
  // looked at, whether or not it gave a card.
  TAweControl(std::vector<TCardEntry> cards, std::vector<std::optional<SynthPlay>> plays,
              std::vector<CardOrigin> origins, std::vector<std::string> settingsRead = {});

  int CardCount() const { return static_cast<int>(cards_.size()); }
  const std::string& CardName(int i) const { return Entry(i).name; }
  TAweCard Card(int i) const { return TAweCard(Entry(i)); }

  // The cards as plain data, for the document.
  const std::vector<TCardEntry>& Cards() const { return cards_; }
  const std::vector<std::optional<SynthPlay>>& Plays() const { return plays_; }
  const std::vector<CardOrigin>& Origins() const { return origins_; }
  // Where a synthesizer's card was read from, as the user is shown it; empty
  // for other cards.
  std::string Source(int i) const {
    return static_cast<std::size_t>(i) < origins_.size() ? origins_[static_cast<std::size_t>(i)].source : std::string();
  }
  // Every settings file the synthesizers' cards were read from, and every
  // one looked at that gave none.
  std::vector<std::string> SettingsFiles() const;

  // Every card's name, then each of its banks as "  %.3u - %s", every line
  // ending in CR LF.
  std::string BanksText() const;

 private:
  const TCardEntry& Entry(int i) const;

  std::vector<TCardEntry> cards_;
  std::vector<std::optional<SynthPlay>> plays_;
  std::vector<CardOrigin> origins_;
  std::vector<std::string> settingsRead_;
};
