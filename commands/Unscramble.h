#pragma once
// The About box's texts that are kept in the program in scrambled form, and
// the arithmetic that makes them plain. Each character maps on its own.

#include <string>
#include <string_view>

// Every printable ASCII character maps to another printable one.
std::string Unscramble(std::string_view stored);

extern const char* const StoredContactText;
extern const char* const StoredCreditText;
extern const char* const StoredContactTarget;
