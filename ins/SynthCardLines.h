#pragma once
// A synthesizer card's lines: for each bank and program, the preset of the
// SoundFont the synthesizer plays there, and no other. A bank whose
// programs all come from one file bank of one SoundFont is named by that
// file's section ("TimGM6mb/0"); a bank whose programs come from several
// gets a section of its own, named for the card and the bank
// ("Qsynth: Qsynth1/010"). Note names follow the same winners.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "ins/BankLines.h"
#include "ins/CardBanks.h"
#include "ins/FontPresets.h"
#include "ins/SynthPlay.h"

// Reads one bank file at a bank number into lines, as the document reads
// every bank file: brDone, brSkipped or brAbort.
using ReadBankLines = std::function<int(std::int32_t number, const std::string& path, BankLines& lines)>;
// The presets of a file that was read.
using ReadPresets = std::function<std::optional<std::vector<FontPreset>>(const std::string& path)>;

struct SynthCardResult {
  bool aborted = false;
  std::vector<bool> read;  // per bank: whether its file was read
};

// Appends the card's patch-name and note-name sections and its melodic and
// drum definition lines to card.
SynthCardResult AddSynthCardLines(const TCardEntry& card, const SynthPlay& play, const ReadBankLines& readBank,
                                  const ReadPresets& readPresets, BankLines& lines);

// The document's head lines for the card: each bank read, and how the
// synthesizer plays them.
std::string SynthCardComment(const TCardEntry& card, const SynthPlay& play, const std::vector<bool>& read);
