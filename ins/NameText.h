#pragma once
// Texts taken from a bank file: preset and sample names, and the bank's base name.

#include <cstdint>
#include <string>
#include <string_view>

constexpr std::size_t NameFieldSize = 20;

// The printable text of a 20-byte name field: its bytes up to the first zero
// byte, less leading and trailing characters of code 32 or below. A view
// into the field.
std::string_view NameText(const std::uint8_t* field);

// A preset's name as the document gives it: its own, or for a blank one its
// bank and program ("%.3u-%.3u"). The record itself is left as read.
class PresetName {
 public:
  explicit PresetName(const std::uint8_t* header);
  std::string_view Text() const { return text_; }

 private:
  char generated_[12];  // two 16-bit numbers and the hyphen
  std::string_view text_;
};

// The file's name without its folder and without its extension.
std::string BaseName(std::string_view fileName);
