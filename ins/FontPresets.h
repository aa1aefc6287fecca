#pragma once
// A SoundFont's presets by file bank and program, with their names, for
// working out which SoundFont plays what, and the warnings about banks that
// two files of one card define.

#include <optional>
#include <string>
#include <vector>

#include "ins/CardBanks.h"
#include "ins/FontWinners.h"
#include "platform/ReadOnlyFile.h"

// The presets of every file bank (0 to 65535) with programs 0 to 127, in
// bank and program order, file order within one place; nothing when the file
// cannot be read as a bank file.
std::optional<std::vector<FontPreset>> ReadFontPresets(const FileOpener& files, const std::string& path);

// One line per bank of the card that two or more of its files define at one
// MIDI bank, naming the files and the programs each defines there: the
// document names the programs of all in one section, the file loaded later
// naming a program two hold. Only the banks and programs the card's document
// names are looked at; an unreadable file adds nothing.
std::vector<std::string> CollisionWarnings(const TCardEntry& card, const FileOpener& files = DiskFiles());
