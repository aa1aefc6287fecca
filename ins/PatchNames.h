#pragma once
// The patch-name pass: a section of preset names for every visited bank that
// holds presets, and a patch definition that puts it on the card's MIDI bank.
// Blank preset names are replaced in the preset headers themselves, so that
// the note names use the same name.

#include <cstdint>
#include <string>

#include "ins/BankLines.h"
#include "ins/BankRecords.h"
#include "ins/PresetIndex.h"

void AddPatchNames(const BankRecords& records, const PresetIndex& index, std::int32_t bankNumber,
                   const std::string& baseName, BankLines& lines);
