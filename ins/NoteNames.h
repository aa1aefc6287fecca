#pragma once
// The note-name pass: for each preset the Note-name mode lets through, the
// sample that plays on each key, written as a section of key names with runs
// of keys that play the same sample on one line, and a key definition that
// puts it on the card's MIDI bank and program.

#include <span>
#include <string>

#include "ins/BankReading.h"
#include "ins/BankRecords.h"
#include "ins/NameSections.h"
#include "ins/PresetIndex.h"
#include "ins/VisitedBanks.h"

void AddNoteNames(const BankRecords& records, const PresetIndex& index, NoteNameMode mode,
                  std::span<const VisitedBank> banks, const std::string& baseName, BankNames& names);
