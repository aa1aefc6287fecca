#pragma once
// How a software synthesizer plays a card's SoundFonts: which one wins a
// bank and program several hold, how it reads bank select messages, and
// which list entries play only part of their SoundFont.

#include <optional>
#include <vector>

#include "ins/FontWinners.h"

// How the synthesizer turns bank select controllers into a bank, as
// FluidSynth's synth.midi-bank-select names the ways.
enum class BankSelectMode { Gm, Gs, Gm2, Xg, Mma };

struct SynthPlay {
  WinningFont winner = WinningFont::LastLoaded;
  BankSelectMode bankSelect = BankSelectMode::Gs;
  // One entry per bank of the card; nothing for a SoundFont played whole.
  std::vector<std::optional<PresetRemap>> remaps;
};
