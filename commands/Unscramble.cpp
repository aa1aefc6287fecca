#include "commands/Unscramble.h"

namespace {
// The printable ASCII characters, from the blank on, form a ring of this size.
constexpr unsigned Ring = 95;
}

std::string Unscramble(std::string_view stored) {
  std::string plain(stored);
  for (char& c : plain) c = static_cast<char>((static_cast<unsigned char>(c) + 46u) % Ring + 32u);
  return plain;
}

// Issue tracker
const char* const StoredContactText = "Z%%'v1&$rt|v$";
// The Bankscriber authors
const char* const StoredCreditText = "eyv1Sr |%t$zsv$1r'&y!$%";
// https://bankscriber.example.org/issues
const char* const StoredContactTarget = "y&&\"%K@@sr |%t$zsv$?v*r~\"}v?!$x@z%%'v%";
