#pragma once
// The key map walked plainly, zone by zone, exactly as the rules of the note
// names say and with no caching: the reference that the reader's KeyMapper is
// fuzzed against. Far too slow on files whose zone ranges overlap.

#include <array>

#include "ins/KeySamples.h"

// The sample header on each key, or none.
using KeyArray = std::array<const std::uint8_t*, 128>;

void PlainMapKeys(const BankRecords& records, std::size_t preset, KeyArray& keys);
