/*
 * Collects what a run of generators gives, by one of two ways. Walk steps through a short run
 * record by record; a longer one is split at its first key range and answered by the two overlays.
 * FindKeyRanges prepares the split once, on the first long run, so the table must stay unchanged
 * between walks.
 */
#include "ins/ZoneGenerators.h"

#include <algorithm>

namespace {

// Zone records hold 16-bit generator indices, so no run reaches further.
std::size_t Reachable(const RecordTable& generators) { return std::min<std::size_t>(generators.Count(), 65536); }

}  // namespace

ZoneGenerators::ZoneGenerators(const RecordTable& generators, std::uint16_t actedOn, Act act)
    : generators_(generators),
      actedOn_(actedOn),
      act_(std::move(act)),
      unlimited_(Reachable(generators)),
      limited_(Reachable(generators)) {}

void ZoneGenerators::FindKeyRanges() {
  const std::size_t count = unlimited_.Count();
  // The extra entry holds count, meaning no key range follows, and lets the backward loop read g +
  // 1 at the last generator.
  nextKeyRange_.assign(count + 1, static_cast<std::uint32_t>(count));
  lastKeyRange_.assign(count, ~0u);
  std::uint32_t last = ~0u;
  for (std::uint32_t g = 0; g < count; ++g) {
    lastKeyRange_[g] = last;
    if (Word(generators_.Record(g)) == sf::GenKeyRange) last = g;
  }
  for (std::size_t g = count; g-- > 0;)
    nextKeyRange_[g] = Word(generators_.Record(g)) == sf::GenKeyRange ? static_cast<std::uint32_t>(g)
                                                                      : nextKeyRange_[g + 1];
}

// Generator by generator, each limited by the last key range before it.
void ZoneGenerators::WalkShortRun(std::size_t first, std::size_t end, FirstSamples& into) {
  KeyRange keys;
  for (std::size_t g = first; g < end; ++g) {
    const std::uint8_t* generator = generators_.Record(g);
    // A later key range replaces the earlier one; the two are not intersected.
    if (Word(generator) == sf::GenKeyRange) keys = KeyRange::Of(generator[2], generator[3]);
    else ActOn(generator, keys, into);
  }
}

FirstSamples ZoneGenerators::Walk(std::size_t first, std::size_t end) {
  FirstSamples walked;
  if (end <= first) return walked;
  if (end > unlimited_.Count()) throw CorruptedBank();
  if (end - first < ShortRun) {
    WalkShortRun(first, end, walked);
    return walked;
  }
  if (nextKeyRange_.empty()) FindKeyRanges();
  // A run without a key range gives end here, which leaves the second Cover an empty span.
  const std::size_t firstRange = std::min<std::size_t>(nextKeyRange_[first], end);
  unlimited_.Cover(first, firstRange, walked, [&](std::size_t g, FirstSamples& into) {
    ActOn(generators_.Record(g), KeyRange{}, into);
  });
  limited_.Cover(firstRange, end, walked, [&](std::size_t g, FirstSamples& into) {
    const std::uint8_t* generator = generators_.Record(g);
    if (Word(generator) == sf::GenKeyRange) return;
    // With key ranges at 10 and 20, generator 15 takes record 10's and generator 25 takes record
    // 20's.
    const std::uint8_t* range = generators_.Record(lastKeyRange_[g]);
    ActOn(generator, KeyRange::Of(range[2], range[3]), into);
  });
  return walked;
}
