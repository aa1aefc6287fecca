#pragma once
// Which SoundFont a synthesizer plays for a bank and program that several of
// its SoundFonts hold. A synthesizer bank number here is the number the
// synthesizer looks a preset up by: a SoundFont loaded at an offset holds its
// file bank b at bank b + offset, its drum kits (file bank 128) included.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

// Which SoundFont plays a bank and program that several hold.
enum class WinningFont {
  LastLoaded,   // FluidSynth searches the most recently loaded SoundFont first
  FirstListed,  // BASSMIDI gives the earlier list entry priority
};

// A list entry that plays only part of its SoundFont, elsewhere: presets of
// fileBank and fileProgram sound at midiBank and midiProgram. -1 stands for
// every bank or program (as a source) or for the same one (as a destination).
struct PresetRemap {
  int fileBank = -1;
  int fileProgram = -1;
  int midiBank = -1;
  int midiProgram = -1;
};

// One SoundFont as a synthesizer has it loaded.
struct LoadedFont {
  std::int32_t offset = 0;
  std::optional<PresetRemap> remap;
};

// A preset of a SoundFont by its file bank and program.
struct FontPreset {
  int fileBank = 0;
  int program = 0;
  std::string name;
};

// The preset that plays at a synthesizer bank and program.
struct WinningPreset {
  std::int32_t bank = 0;
  int program = 0;
  std::size_t font = 0;    // index into the loaded fonts
  std::size_t preset = 0;  // index into that font's presets
  bool operator==(const WinningPreset&) const = default;
};

// Every bank and program that one of the fonts plays, in bank and program
// order, with the font that plays it. presets[i] lists font i's presets; of
// two presets of one font at one place the first in file order plays.
std::vector<WinningPreset> FontWinners(std::span<const LoadedFont> fonts,
                                       std::span<const std::vector<FontPreset>> presets, WinningFont rule);

// The fonts that play something at each bank, in load order, each with the
// programs it plays there in order; a program may stand under several fonts.
struct BankFonts {
  std::int32_t bank = 0;
  std::vector<std::pair<std::size_t, std::vector<int>>> fonts;
};
std::vector<BankFonts> FontsByBank(std::span<const LoadedFont> fonts, std::span<const std::vector<FontPreset>> presets);
