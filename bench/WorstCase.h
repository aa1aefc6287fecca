#pragma once
// Generated bank files that are hard on the reader.

#include <cstdint>
#include <string>

// 65,535 preset headers (65,534 presets and the terminal one) spread over
// every bank and program, each preset laying two samples over the keyboard,
// the drum bank's presets a one-key kit; written to path.
void WriteWorstCase(const std::string& path);

// 8 KB of zone records whose index ranges overlap, so that a walk following
// them afresh for every use meets the same generators again and again
// (240 preset zones x 480 generators x 240 instrument zones x 480 generators).
void WriteOverlappingZones(const std::string& path);

// Index ranges that overlap at every level (presets, preset zones,
// instruments, instrument zones), no two alike: zones records of each level
// and presets preset headers.
void WriteOverlappingLevels(const std::string& path, std::uint16_t zones, std::size_t presets);

// Every preset plays a different sample on each of the 128 keys, so that each
// one yields 128 note-name lines: 65,534 presets over 255 instruments of 128
// one-key zones, each zone with a sample of its own with a 20-character name.
// A small file whose document is some forty times its size.
void WriteNoteHeavy(const std::string& path);
