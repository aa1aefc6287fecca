#pragma once
// A synthesizer card's names: for each bank and program, the preset of the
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

#include "ins/BankReading.h"
#include "ins/CardBanks.h"
#include "ins/FontPresets.h"
#include "ins/NameSections.h"
#include "ins/SynthPlay.h"
#include "ins/VisitedBanks.h"

// Reads one bank file into names, each of its banks where landing puts it,
// as the document reads every bank file: BankResult::Done, BankResult::Skipped or BankResult::Aborted.
using ReadBankNames = std::function<BankResult(const BankLanding& landing, const std::string& path, BankNames& names)>;
// The presets of a file that was read.
using ReadPresets = std::function<std::optional<std::vector<FontPreset>>(const std::string& path)>;

struct SynthCardResult {
  bool aborted = false;
  std::vector<bool> read;  // per bank: whether its file was read
};

// The card's patch-name and note-name sections and its melodic and drum
// definition lines, into names.
SynthCardResult AddSynthCardNames(const TCardEntry& card, const SynthPlay& play, const ReadBankNames& readBank,
                                  const ReadPresets& readPresets, BankNames& names);

// The document's head lines for the card after its banks: how the
// synthesizer plays them.
std::vector<std::string> SynthCardRemarks(const SynthPlay& play);

// Cakewalk's bank select method for the card: 0 (controllers 0 and 32) when
// the synthesizer reads both, 1 (controller 0 only) otherwise.
int BankSelMethod(const std::optional<SynthPlay>& play);
