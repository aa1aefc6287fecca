#pragma once
// Cards compared and printed in test expectations.

#include <ostream>

#include "ins/CardBanks.h"

inline bool operator==(const TBankEntry& a, const TBankEntry& b) { return a.number == b.number && a.path == b.path; }
inline bool operator==(const TCardEntry& a, const TCardEntry& b) { return a.name == b.name && a.banks == b.banks; }

inline void PrintTo(const TCardEntry& card, std::ostream* out) {
  *out << "[" << card.name << "]";
  for (const TBankEntry& bank : card.banks) *out << " " << bank.number << "=" << bank.path;
}
