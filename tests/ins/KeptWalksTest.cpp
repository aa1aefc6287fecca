// Walks kept by number read back as they were kept, whether stored or shared
// with the walk just before.

#include <gtest/gtest.h>

#include <vector>

#include "ins/KeySets.h"

namespace {

std::vector<KeyRun> Runs(std::initializer_list<KeyRun> runs) { return runs; }

bool Same(std::span<const KeyRun> a, const std::vector<KeyRun>& b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const KeyRun& x, const KeyRun& y) {
    return x.first == y.first && x.last == y.last && x.sample == y.sample;
  });
}

}  // namespace

TEST(KeptWalks, EveryNumberReadsBackItsWalkAfterLaterKeeps) {
  const std::vector<std::vector<KeyRun>> walks = {
      Runs({}),
      Runs({}),
      Runs({{0, 127, 0}}),
      // The largest keys and sample index.
      Runs({{127, 127, 0xFFFF}}),
      Runs({{0, 127, 0xFFFF}}),
      Runs({{0, 59, 3}, {60, 127, 4}}),
      Runs({{0, 59, 3}, {60, 127, 4}}),  // the same as the one before
      Runs({{0, 59, 3}, {60, 126, 4}}),  // one key short of it
      Runs({{10, 10, 7}}),
      Runs({{0, 59, 3}, {60, 127, 4}}),  // the same as one kept earlier
      Runs({{0, 0, 1}, {2, 2, 2}, {4, 4, 3}, {127, 127, 65535}}),
  };
  KeptWalks kept;
  std::vector<std::uint32_t> numbers;
  for (const auto& walk : walks) {
    numbers.push_back(kept.Keep(FirstSamples(walk)));
    EXPECT_NE(numbers.back(), KeptWalks::None);
  }
  for (std::size_t i = 0; i < walks.size(); ++i) EXPECT_TRUE(Same(kept.Walk(numbers[i]), walks[i])) << "walk " << i;
}
