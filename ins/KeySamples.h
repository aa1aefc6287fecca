#pragma once
// The sample header that plays on each MIDI key of one preset.

#include <array>
#include <cstdint>

#include "ins/BankRecords.h"

using KeySamples = std::array<const std::uint8_t*, 128>;

// Follows the preset's zones into its instruments' zones. Each zone stands by
// itself: a key range applies to the generators after it in the same zone,
// and a preset zone's range limits every instrument zone reached through it.
// Where zones overlap, the sample met first keeps the key.
void MapKeys(const BankRecords& records, std::size_t preset, KeySamples& keys);

// Two keys hold the same sample when the 20-byte name fields of their sample
// headers are equal, bytes after a terminating zero included.
bool SameSample(const std::uint8_t* a, const std::uint8_t* b);
