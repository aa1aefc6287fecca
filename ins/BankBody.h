#pragma once
// Reading a bank file: the chunk headers, the version byte and the preset
// data. The sample data, almost all of the file, is passed over unread.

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

  std::span<std::uint8_t> Data() const { return {bytes.get(), size}; }
};

// A file without an "ifil" chunk is taken as a SoundFont 2 file: its preset
// data has the SoundFont 2 layout, and every record is checked as it is read.
constexpr std::uint8_t AssumedVersion = 2;

// The preset data with the version; CorruptedBank when the file is not a bank
// file or is cut short.
BankBody ReadBankBody(ReadOnlyFile& file);
