#pragma once
// The document written for REAPER: one bank file (.reabank) with the melodic
// banks, "Bank <MSB> <LSB> <name>" followed by "<program> <name>" lines, and a
// note-name file per note-name section, "<note> <name>" lines, the form the
// MIDI editor loads through File > Note/CC names.
//
// A melodic bank is selected by controller 0 alone, so its MSB is the MIDI
// bank and its LSB 0. The drum channel's kits are played by program change
// alone and REAPER's bank files have no channel, so they stand in the bank
// file as comments, each naming the note-name file of its kit; a melodic
// program's note-name file is named in a comment under the program.
//
// REAPER tells banks apart by MSB and LSB alone: where two cards have a bank
// of one number, each card also gets a bank file of its own, named after
// the bank file's stem and the card, to load on that card's tracks.

#include <string>
#include <string_view>
#include <vector>

#include "ins/NameSections.h"

struct NamedText {
  std::string fileName;  // the bank file's as given; the note files' without a folder
  std::string text;
};

// The bank file first, then the note-name files that go beside it, each
// named after reabankName's stem and its section, then any card's own bank
// file, named after the stem and the card; names made safe for Windows and
// Linux and unique.
std::vector<NamedText> ReaperFiles(const InstrumentDocument& document, const std::string& reabankName);

// name made safe as a file name part on Windows and Linux: no folder
// separators, reserved or control characters, no trailing dots or blanks,
// no device name, at most 100 bytes.
std::string SafeFileName(std::string_view name);
