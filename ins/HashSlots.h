#pragma once
// Indices of entries by a 64-bit hash, in one flat array probed in turn (open
// addressing): no allocation per entry. The entries themselves live with the
// caller, which also compares them.

#include <algorithm>
#include <cstdint>
#include <vector>

class HashSlots {
 public:
  // The first index under hash that is accepts, or -1.
  template <class Accepts>
  int Find(std::uint64_t hash, Accepts accepts) const {
    if (slots_.empty()) return -1;
    for (std::size_t i = hash & Mask(); slots_[i] >= 0; i = (i + 1) & Mask())
      if (accepts(slots_[i])) return slots_[i];
    return -1;
  }

  // Adds index under hash; hashOf gives the hash of every index added before,
  // to spread them again when the array grows.
  template <class HashOf>
  void Add(std::uint64_t hash, int index, HashOf hashOf) {
    if (2 * (count_ + 1) > slots_.size()) {
      std::vector<int> old(std::max<std::size_t>(16, 2 * slots_.size()), -1);
      old.swap(slots_);
      for (const int i : old)
        if (i >= 0) Place(hashOf(i), i);
    }
    Place(hash, index);
    ++count_;
  }

 private:
  std::size_t Mask() const { return slots_.size() - 1; }
  void Place(std::uint64_t hash, int index) {
    std::size_t i = hash & Mask();
    while (slots_[i] >= 0) i = (i + 1) & Mask();
    slots_[i] = index;
  }

  std::vector<int> slots_;  // -1 where empty; the size is a power of two
  std::size_t count_ = 0;
};
