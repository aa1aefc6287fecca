#pragma once
// The card inventory: the detected cards in detection order, each with the
// bank files it has loaded and the MIDI bank number of each. It is filled once,
// when it is made, and only read after that.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "ins/LineList.h"

// One bank file loaded on a card at a MIDI bank number.
struct TBankEntry {
  std::int32_t number = 0;
  std::string path;
};

// One card as detection delivers it.
struct TCardEntry {
  std::string name;
  std::vector<TBankEntry> banks;
};

class TAweCard {
 public:
  static constexpr int MaxBanks = 256;

  // At most MaxBanks banks; more is a caller's fault (std::length_error).
  explicit TAweCard(const std::vector<TBankEntry>& banks);

  int BankCount() const { return Banks.Count(); }
  const std::string& BankFile(int j) const { return Banks[j]; }
  std::int32_t BankNumber(int j) const { return BankNumbers[static_cast<std::size_t>(j)]; }

 private:
  LineList Banks;
  std::array<std::int32_t, MaxBanks> BankNumbers{};
};

class TAweControl {
 public:
  TAweControl() = default;
  explicit TAweControl(const std::vector<TCardEntry>& cards);

  int CardCount() const { return CardList.Count(); }
  const std::string& CardName(int i) const { return CardList[i]; }
  const TAweCard& Card(int i) const { return *CardList.Objects(i); }

  // Every card's name, then each of its banks as "  %.3u - %s", every line
  // ending in CR LF.
  std::string BanksText() const;

 private:
  BasicLineList<TAweCard> CardList;
};
