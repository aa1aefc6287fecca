#pragma once
// The presets of a bank file by file bank and program, each list in file
// order. Built once per file, so that the passes look up every bank and
// program they visit without scanning all preset headers again.

#include <cstdint>
#include <span>
#include <vector>

#include "ins/BankRecords.h"

class PresetIndex {
 public:
  static constexpr int Banks = 129;  // melodic banks 0 to 127 and the drum bank 128
  static constexpr int Programs = 128;

  explicit PresetIndex(const BankRecords& records);

  // The presets with this bank and program, in file order.
  std::span<const std::uint32_t> Presets(int fileBank, int program) const;

 private:
  std::vector<std::uint32_t> starts_;  // where each bank and program begins in presets_
  std::vector<std::uint32_t> presets_;
};
