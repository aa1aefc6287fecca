#pragma once
// The patch-name pass: a section of preset names for every visited bank that
// holds presets, and a patch definition that puts it on the card's MIDI bank.
// A blank preset name is given its bank and program, as in the note names.

#include <span>
#include <string>

#include "ins/BankRecords.h"
#include "ins/NameSections.h"
#include "ins/PresetIndex.h"
#include "ins/VisitedBanks.h"

void AddPatchNames(const BankRecords& records, const PresetIndex& index, std::span<const VisitedBank> banks,
                   const std::string& baseName, BankNames& names);
