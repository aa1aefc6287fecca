#pragma once
// Where a card's synthesizer bank is named and what its file is called, by
// the first character of the card's synthesizer setting, '0' to '3'.

#include <array>
#include <cstddef>
#include <string_view>

// The registry value below the card's "Settings" key that names the file.
inline constexpr std::array<const char*, 4> SynthBankValues = {"GM", "GS", "MT", "USER"};
// The file's base name for the search on disk.
inline constexpr std::array<const char*, 4> SynthBankFiles = {"SYNTHGM", "SYNTHGS", "SYNTHMT", "SYNTHUSR"};

// The table entry for a setting. Only its first character counts; a setting
// that starts with anything but '0' to '3' is taken as '0', the General MIDI
// bank every card falls back to.
inline std::size_t SynthBankIndex(std::string_view setting) {
  if (setting.empty() || setting.front() < '0' || setting.front() > '3') return 0;
  return static_cast<std::size_t>(setting.front() - '0');
}
