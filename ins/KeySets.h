#pragma once
// Ranges of MIDI keys, and the sample that first reaches each key, kept as
// runs of keys: most walks give one or a few runs of one sample, so a walk
// costs and weighs what its runs do, not what 128 keys would.

#include <algorithm>
#include <array>
#include <cstdint>
#include <span>
#include <vector>

// The MIDI keys first to last; none when first is above last.
struct KeyRange {
  int first = 0, last = 127;

  // Keys above 127 are left out.
  static KeyRange Of(int first, int last) { return {first, std::min(last, 127)}; }
};

// Keys first to last that one sample index reaches first.
struct KeyRun {
  std::uint8_t first, last;
  std::uint16_t sample;
};

// The sample index that first reaches each key when a stretch of a preset is
// walked with no outer key range limiting it: runs in ascending key order,
// none overlapping, touching runs of one sample joined.
class FirstSamples {
 public:
  FirstSamples() = default;
  explicit FirstSamples(std::span<const KeyRun> runs) : count_(runs.size()) {
    std::copy(runs.begin(), runs.end(), runs_.begin());
  }

  // Gives each key of keys not covered yet the sample index.
  void Cover(KeyRange keys, std::uint16_t index);
  // Gives each key of keys not covered yet the sample that other has there.
  void Cover(KeyRange keys, std::span<const KeyRun> other);

  std::span<const KeyRun> Runs() const { return {runs_.data(), count_}; }

 private:
  bool Full() const { return count_ == 1 && runs_[0].first == 0 && runs_[0].last == 127; }

  // Only the first count_ runs are ever read, so the rest is left unset.
  std::array<KeyRun, 128> runs_;
  std::size_t count_ = 0;
};

// Walks kept by number, their runs side by side in one buffer. A walk equal
// to the one kept just before it shares its number: an instrument of one zone
// walks as that zone, and a preset zone over a whole instrument as that
// instrument, so over half the runs would otherwise be stored twice.
class KeptWalks {
 public:
  static constexpr std::uint32_t None = ~0u;

  std::uint32_t Keep(const FirstSamples& walk) {
    const std::span<const KeyRun> runs = walk.Runs();
    if (!ends_.empty() && SameRuns(Walk(Last()), runs)) return Last();
    runs_.insert(runs_.end(), runs.begin(), runs.end());
    ends_.push_back(static_cast<std::uint32_t>(runs_.size()));
    return Last();
  }
  // Valid until the next Keep.
  std::span<const KeyRun> Walk(std::uint32_t number) const {
    const std::uint32_t begin = number == 0 ? 0 : ends_[number - 1];
    return {runs_.data() + begin, ends_[number] - begin};
  }

 private:
  std::uint32_t Last() const { return static_cast<std::uint32_t>(ends_.size() - 1); }
  static bool SameRuns(std::span<const KeyRun> a, std::span<const KeyRun> b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const KeyRun& x, const KeyRun& y) {
      return x.first == y.first && x.last == y.last && x.sample == y.sample;
    });
  }

  std::vector<KeyRun> runs_;
  std::vector<std::uint32_t> ends_;
};
