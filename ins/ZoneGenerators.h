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
  // Covers into with what one generator of the kind acted on gives on keys,
  // given its amount: the sample or instrument it names.
  using Act = std::function<void(std::uint16_t amount, KeyRange keys, FirstSamples& into)>;

  // Only generators of the kind acted on are passed to act: in a zone of a
  // dozen generators, one names its sample or instrument.
  ZoneGenerators(const RecordTable& generators, std::uint16_t actedOn, Act act);

  // The first sample on each key over generators first to end - 1; none when
  // end is not above first. A run past the table makes the file corrupted.
  FirstSamples Walk(std::size_t first, std::size_t end);

 private:
  // Shorter runs cost no more walked plainly than through the overlays.
  static constexpr std::size_t ShortRun = 64;

  void WalkShortRun(std::size_t first, std::size_t end, FirstSamples& into);
  void FindKeyRanges();

  // Acts on the generator when it is of the kind acted on.
  void ActOn(const std::uint8_t* generator, KeyRange keys, FirstSamples& into) {
    if (Word(generator) == actedOn_) act_(Word(generator + 2), keys, into);
  }

  const RecordTable& generators_;
  std::uint16_t actedOn_;
  Act act_;
  RangeOverlay unlimited_, limited_;
  // For each generator, where the first key range at or after it stands, and
  // where the last one before it.
  std::vector<std::uint32_t> nextKeyRange_, lastKeyRange_;
};
