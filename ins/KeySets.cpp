#include "ins/KeySets.h"

#include <algorithm>

KeySet KeySet::Range(int first, int last) {
  last = std::min(last, 127);
  if (first > last) return {};
  // Keys below last + 1, less keys below first.
  auto below = [](int key) -> KeySet {
    if (key >= 128) return All();
    if (key >= 64) return {~0ull, key == 64 ? 0 : ~0ull >> (128 - key)};
    return {key == 0 ? 0 : ~0ull >> (64 - key), 0};
  };
  return below(last + 1).Without(below(first));
}

void FirstSamples::Cover(KeySet keys, std::uint16_t index) {
  const KeySet fresh = keys.Without(covered);
  ForEachKey(fresh, [&](int key) { sample[key] = index; });
  covered = {covered.low | fresh.low, covered.high | fresh.high};
}

void FirstSamples::Cover(KeySet keys, const FirstSamples& other) {
  const KeySet fresh = (keys & other.covered).Without(covered);
  ForEachKey(fresh, [&](int key) { sample[key] = other.sample[key]; });
  covered = {covered.low | fresh.low, covered.high | fresh.high};
}
