#pragma once
// Reading a bank file: the chunk headers, the version byte and the preset
// data. The sample data, almost all of the file, is passed over unread.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>

#include "platform/ReadOnlyFile.h"

struct BankBody {
  // The low byte of the file's major version: 2 in SoundFont 2 files, 1 in
  // SoundFont 1 banks.
  std::uint8_t version = 0;
  std::unique_ptr<std::uint8_t[]> bytes;
  std::size_t size = 0;

  std::span<const std::uint8_t> Data() const { return {bytes.get(), size}; }
};

// A file without an "ifil" chunk is taken as a SoundFont 2 file: its preset
// data has the SoundFont 2 layout, and every record is checked as it is read.
constexpr std::uint8_t AssumedVersion = 2;

// The most preset data a bank file can need. Records are addressed by 16-bit
// indices, and a zone's or instrument's end is read from the record after it,
// so no sub-chunk has a use for more than 65,537 records; nine such
// sub-chunks with their headers fill this many bytes.
constexpr std::size_t MaxPresetData = 9 * 8 + 65537 * (38 + 4 + 10 + 4 + 22 + 4 + 10 + 4 + 46);

// The preset data with the version; CorruptedBank when the file is not a bank
// file or is cut short.
BankBody ReadBankBody(ReadOnlyFile& file);
