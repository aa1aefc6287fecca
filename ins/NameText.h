#pragma once
// Texts taken from a bank file: preset and sample names, and the bank's base name.

#include <cstdint>
#include <string>
#include <string_view>

constexpr std::size_t NameFieldSize = 20;

// The printable text of a 20-byte name field: its bytes up to the first zero
// byte, less leading and trailing characters of code 32 or below, each inner
// CR or LF a space, so that the name keeps to its line. A copy of at most 20
// bytes, made without the heap.
class NameText {
 public:
  explicit NameText(const std::uint8_t* field);
  std::string_view View() const { return {text_, size_}; }

 private:
  char text_[NameFieldSize];
  std::size_t size_ = 0;
};

// A preset's name as the document gives it: its own, or for a blank one its
// bank and program ("%.3u-%.3u"). The record itself is left as read.
class PresetName {
 public:
  explicit PresetName(const std::uint8_t* header);
  std::string_view Text() const { return {text_, size_}; }

 private:
  char text_[NameFieldSize];  // the name, or two 16-bit numbers and the hyphen
  std::size_t size_ = 0;
};

// The file's name without its folder and without its extension, on one line
// and with its square brackets made round.
std::string BaseName(std::string_view fileName);
