#pragma once
// The generators of one table's zones. A zone is a run of generator records
// in which a key range applies to the generators after it. A short run, as
// every zone of a well-made file is, is walked generator by generator. Long
// runs may overlap in any way, so each is answered from two overlays over the
// whole table: one for the generators before a run's first key range, which
// nothing limits, and one for the rest, each limited by the last key range
// before it, which then lies inside the same run.

#include <functional>
#include <vector>

#include "ins/BankRecords.h"
#include "ins/RangeOverlay.h"

class ZoneGenerators {
 public:
  // Covers into with what one generator gives on keys; generators that give
  // nothing are passed over.
  using Act = std::function<void(const std::uint8_t* generator, KeyRange keys, FirstSamples& into)>;

  ZoneGenerators(const RecordTable& generators, Act act, std::uint64_t& steps);

  // The first sample on each key over generators first to end - 1; none when
  // end is not above first. A run past the table makes the file corrupted.
  FirstSamples Walk(std::size_t first, std::size_t end);

 private:
  // Shorter runs cost no more walked plainly than through the overlays.
  static constexpr std::size_t ShortRun = 64;

  void WalkShortRun(std::size_t first, std::size_t end, FirstSamples& into);
  void FindKeyRanges();

  const RecordTable& generators_;
  Act act_;
  std::uint64_t& steps_;
  RangeOverlay unlimited_, limited_;
  // For each generator, where the first key range at or after it stands, and
  // where the last one before it.
  std::vector<std::uint32_t> nextKeyRange_, lastKeyRange_;
};
