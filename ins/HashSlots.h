#pragma once
// Indices of entries by a 64-bit hash, in one flat array probed in turn (open
// addressing): no allocation per entry. The entries themselves live with the
// caller, which also compares them.
//
// Each slot keeps the upper half of its entry's hash beside the index: a
// probe passes over the entries of other hashes without reading them, and
// the array grows without asking for their hashes again.

#include <algorithm>
#include <cstdint>
#include <vector>

class HashSlots {
 public:
  // The first index under hash that is accepts, or -1.
  template <class Accepts>
  int Find(std::uint64_t hash, Accepts accepts) const {
    if (slots_.empty()) return -1;
    const std::uint32_t tag = Tag(hash);
    for (std::size_t i = tag & Mask(); slots_[i].index >= 0; i = (i + 1) & Mask())
      if (slots_[i].tag == tag && accepts(slots_[i].index)) return slots_[i].index;
    return -1;
  }

  void Add(std::uint64_t hash, int index) {
    if (2 * (count_ + 1) > slots_.size()) {
      std::vector<Slot> old(std::max<std::size_t>(16, 2 * slots_.size()));
      old.swap(slots_);
      for (const Slot& slot : old)
        if (slot.index >= 0) Place(slot);
    }
    Place({Tag(hash), index});
    ++count_;
  }

 private:
  struct Slot {
    std::uint32_t tag = 0;
    int index = -1;  // -1 where empty
  };

  // The upper half: the hashes this array holds are mixed through all their bits.
  static std::uint32_t Tag(std::uint64_t hash) { return static_cast<std::uint32_t>(hash >> 32); }
  std::size_t Mask() const { return slots_.size() - 1; }
  void Place(Slot slot) {
    std::size_t i = slot.tag & Mask();
    while (slots_[i].index >= 0) i = (i + 1) & Mask();
    slots_[i] = slot;
  }

  std::vector<Slot> slots_;  // the size is a power of two
  std::size_t count_ = 0;
};
