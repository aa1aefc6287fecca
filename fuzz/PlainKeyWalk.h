#pragma once
// The key map walked plainly, zone by zone, exactly as the rules of the note
// names say and with no caching: the reference that the reader's KeyMapper is
// fuzzed against. Far too slow on files whose zone ranges overlap.

#include "ins/KeySamples.h"

void PlainMapKeys(const BankRecords& records, std::size_t preset, KeySamples& keys);
