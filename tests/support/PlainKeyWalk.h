#pragma once
// The key map walked plainly, zone by zone, exactly as the rules of the note
// names say and with no caching: the reference that the reader's KeyMapper is
// compared with, by the tests and the fuzz target. Far too slow on large
// files whose zone ranges overlap.

#include <array>
#include <cstdint>
#include <span>
#include <string>

#include "ins/KeySamples.h"

// The sample header on each key, or none.
using KeyArray = std::array<const std::uint8_t*, 128>;

void PlainMapKeys(const BankRecords& records, std::size_t preset, KeyArray& keys);

// Where KeyMapper and the plain walk part on a bank file: empty when, preset
// by preset, both give every key the same sample and find the file corrupted
// at the same preset; else the first preset they differ on and how. A file
// whose records cannot be located is no case and agrees.
std::string KeyMapDisagreement(std::span<const std::uint8_t> file);
