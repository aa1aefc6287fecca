#pragma once
// A 64-bit hash of a text with the letters a to z taken as A to Z: texts
// equal but for the case of ASCII letters hash alike. It reads eight bytes at
// a step, so that hashing megabytes of name sections costs little beside
// writing them.

#include <cstdint>
#include <cstring>
#include <string_view>

namespace folded_hash {

constexpr std::uint64_t Ones = 0x0101010101010101u, Highs = 0x8080808080808080u;
constexpr std::uint64_t Prime = 0x9E3779B97F4A7C15u;

// Each byte of word from a to z made A to Z, the other bytes left alone.
constexpr std::uint64_t FoldWord(std::uint64_t word) {
  const std::uint64_t low7 = word & ~Highs;  // adding to seven bits carries into no other byte
  const std::uint64_t fromA = low7 + (0x80 - 'a') * Ones;
  const std::uint64_t pastZ = low7 + (0x80 - 'z' - 1) * Ones;
  const std::uint64_t lower = fromA & ~pastZ & ~word & Highs;
  return word - (lower >> 2);  // 0x80 >> 2 is the 0x20 between a and A
}

constexpr std::uint64_t Mix(std::uint64_t hash, std::uint64_t word) {
  hash = (hash ^ word) * Prime;
  return hash ^ (hash >> 32);
}

}  // namespace folded_hash

// Continues from hash, so that a text can be hashed in parts.
inline std::uint64_t FoldedHash(std::string_view text, std::uint64_t hash = 0) {
  using namespace folded_hash;
  const char* at = text.data();
  std::size_t left = text.size();
  for (; left >= 8; at += 8, left -= 8) {
    std::uint64_t word;
    std::memcpy(&word, at, 8);
    hash = Mix(hash, FoldWord(word));
  }
  std::uint64_t last = 0;
  if (left > 0) std::memcpy(&last, at, left);
  // The length tells "a" from "a" followed by a NUL.
  return Mix(Mix(hash, FoldWord(last)), text.size());
}
