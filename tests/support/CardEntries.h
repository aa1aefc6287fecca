#pragma once
// Cards compared and printed in test expectations.

#include <ostream>
#include <string>
#include <string_view>

#include "ins/CardBanks.h"

inline bool operator==(const TBankEntry& a, const TBankEntry& b) { return a.number == b.number && a.path == b.path; }
inline bool operator==(const TCardEntry& a, const TCardEntry& b) { return a.name == b.name && a.banks == b.banks; }

inline void PrintTo(const TCardEntry& card, std::ostream* out) {
  *out << "[" << card.name << "]";
  for (const TBankEntry& bank : card.banks) *out << " " << bank.number << "=" << bank.path;
}

// text with each LF as the system ends a line of a file it writes: CR LF on
// Windows.
inline std::string SystemLineEnds(std::string_view text) {
  std::string ended;
  for (char c : text) {
#ifdef _WIN32
    if (c == '\n') ended += '\r';
#endif
    ended += c;
  }
  return ended;
}
