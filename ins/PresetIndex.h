#pragma once
// The presets of a bank file by file bank and program, for every file bank
// (0 to 65535) and the programs 0 to 127 a program change reaches. Built
// once per file, so that the passes visit every bank without scanning all
// preset headers again.

#include <cstdint>
#include <span>
#include <vector>

#include "ins/BankRecords.h"

class PresetIndex {
 public:
  static constexpr int Programs = 128;

  explicit PresetIndex(const BankRecords& records);

  // The file banks that have presets, in order: most files have a few.
  std::span<const std::uint16_t> Banks() const { return banks_; }
  // The presets of this file bank, by program, in file order within one.
  std::span<const std::uint32_t> Presets(int fileBank) const;

 private:
  std::vector<std::uint16_t> banks_;
  std::vector<std::uint32_t> bankStarts_;  // per bank, where its presets begin; then the end
  std::vector<std::uint32_t> presets_;
};
