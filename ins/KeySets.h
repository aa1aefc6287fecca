#pragma once
// Sets of MIDI keys, and the sample that first reaches each key of a set.

#include <array>
#include <bit>
#include <cstdint>

// A set of MIDI keys, 0 to 127.
struct KeySet {
  std::uint64_t low = 0, high = 0;  // keys 0 to 63, keys 64 to 127

  // The keys from first to last; keys above 127 are left out.
  static KeySet Range(int first, int last);
  static KeySet All() { return {~0ull, ~0ull}; }
  bool Empty() const { return (low | high) == 0; }
  KeySet operator&(KeySet other) const { return {low & other.low, high & other.high}; }
  KeySet Without(KeySet other) const { return {low & ~other.low, high & ~other.high}; }
};

// Calls visit with each key of keys, lowest first.
template <class Visit>
void ForEachKey(KeySet keys, Visit visit) {
  for (std::uint64_t bits = keys.low; bits; bits &= bits - 1) visit(std::countr_zero(bits));
  for (std::uint64_t bits = keys.high; bits; bits &= bits - 1) visit(64 + std::countr_zero(bits));
}

// The sample index that first reaches each key when a stretch of a preset is
// walked with no outer key range limiting it.
struct FirstSamples {
  KeySet covered;
  std::array<std::uint16_t, 128> sample{};

  // Gives each key of keys not covered yet the sample index.
  void Cover(KeySet keys, std::uint16_t index);
  // Gives each key of keys not covered yet the sample that other has there.
  void Cover(KeySet keys, const FirstSamples& other);
};
