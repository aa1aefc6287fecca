#pragma once
// The presets of a bank file by file bank and program, each list in file
// order. Built once per file, so that the passes look up every bank and
// program they visit without scanning all preset headers again.

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "ins/BankRecords.h"

class PresetIndex {
 public:
  static constexpr int Banks = 129;  // melodic banks 0 to 127 and the drum bank 128
  static constexpr int Programs = 128;

  explicit PresetIndex(const BankRecords& records);

  // True when the file has presets in this bank: most files have a few of
  // the 129, and a pass need not ask the others for each program.
  bool HasBank(int fileBank) const { return blockOf_[fileBank] != NoBlock; }
  // The presets with this bank and program, in file order.
  std::span<const std::uint32_t> Presets(int fileBank, int program) const;

 private:
  // Only the banks a file has get a block of starts: a file has a few banks,
  // and a table for all 129 would be mostly zeros that still cost their pages.
  static constexpr std::uint8_t NoBlock = 0xFF;
  static constexpr std::size_t Stride = Programs + 1;
  std::size_t Start(int fileBank, int program) const { return blockOf_[fileBank] * Stride + program; }

  std::array<std::uint8_t, Banks> blockOf_;
  std::vector<std::uint32_t> starts_;  // per block, where each program begins in presets_, and its end
  std::vector<std::uint32_t> presets_;
};
