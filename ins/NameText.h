#pragma once
// Texts taken from a bank file: preset and sample names, and the bank's base name.

#include <cstdint>
#include <string>
#include <string_view>

constexpr std::size_t NameFieldSize = 20;

// The printable text of a 20-byte name field: its bytes up to the first zero
// byte, less leading and trailing characters of code 32 or below, each inner
// CR or LF a space.
std::string NameText(const std::uint8_t* field);

// The file's name without its folder and without its extension, on one line
// and with its square brackets made round.
std::string BaseName(std::string_view fileName);
