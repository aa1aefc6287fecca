#pragma once
// The first sample on each key over a run of consecutive records, for runs that
// may overlap one another in any way. Aligned blocks of 2^k records are
// overlaid once, on their first use, and remembered; a run is then covered by
// at most two blocks of each size and fewer than 2 x MinBlock records at its
// ends, so its cost does not grow with its length.

#include <bit>
#include <cstdint>
#include <vector>

#include "ins/KeySets.h"

class RangeOverlay {
 public:
  // Runs lie within records 0 to count - 1.
  explicit RangeOverlay(std::size_t count) : count_(count) {}

  // Covers into with records begin to end - 1 in order, the first record to
  // reach a key keeping it; cover(record, into) covers into with one record.
  // Only records inside the run are ever walked, so a damaged record outside
  // it goes unnoticed, as it should.
  template <class CoverRecord>
  void Cover(std::size_t begin, std::size_t end, FirstSamples& into, CoverRecord cover) {
    while (begin < end) {
      int level = begin == 0 ? MaxLevel : std::min(std::countr_zero(begin), MaxLevel);
      while (level >= MinLevel && begin + (std::size_t{1} << level) > end) --level;
      if (level < MinLevel) {
        cover(begin, into);
        ++begin;
      } else {
        into.Cover(KeyRange{}, Block(level, begin >> level, cover));
        begin += std::size_t{1} << level;
      }
    }
  }

  std::size_t Count() const { return count_; }

 private:
  static constexpr int MinLevel = 5, MaxLevel = 24;

  template <class CoverRecord>
  std::span<const KeyRun> Block(int level, std::size_t index, CoverRecord& cover) {
    std::vector<std::uint32_t>& made = made_[level];
    if (made.empty()) made.assign((count_ >> level) + 1, KeptWalks::None);
    if (made[index] != KeptWalks::None) return blocks_.Walk(made[index]);
    FirstSamples block;
    if (level == MinLevel) {
      const std::size_t first = index << level;
      for (std::size_t record = first; record < first + (std::size_t{1} << level); ++record) cover(record, block);
    } else {
      block = FirstSamples(Block(level - 1, 2 * index, cover));
      block.Cover(KeyRange{}, Block(level - 1, 2 * index + 1, cover));
    }
    made[index] = blocks_.Keep(block);
    return blocks_.Walk(made[index]);
  }

  std::size_t count_;
  std::vector<std::uint32_t> made_[MaxLevel + 1];
  KeptWalks blocks_;
};
