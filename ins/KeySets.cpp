#include "ins/KeySets.h"

void FirstSamples::Cover(KeyRange keys, std::uint16_t index) {
  const KeyRun all{0, 127, index};
  Cover(keys, std::span<const KeyRun>(&all, 1));
}

// Merges the runs of other, cut to keys, into the gaps between the runs
// already here.
void FirstSamples::Cover(KeyRange keys, std::span<const KeyRun> other) {
  const int low = std::max(keys.first, 0), high = std::min(keys.last, 127);
  if (low > high || other.empty() || Full()) return;
  if (count_ == 0) {
    // Nothing here yet, as for most walks: other's runs as they are, cut to
    // keys. Runs that did not touch before the cut do not touch after it.
    for (const KeyRun& run : other) {
      const int first = std::max<int>(run.first, low), last = std::min<int>(run.last, high);
      if (first <= last)
        runs_[count_++] = {static_cast<std::uint8_t>(first), static_cast<std::uint8_t>(last), run.sample};
    }
    return;
  }
  std::array<KeyRun, 128> merged;
  std::size_t count = 0;
  auto add = [&](int first, int last, std::uint16_t sample) {
    if (count > 0 && merged[count - 1].sample == sample && merged[count - 1].last + 1 == first)
      merged[count - 1].last = static_cast<std::uint8_t>(last);
    else
      merged[count++] = {static_cast<std::uint8_t>(first), static_cast<std::uint8_t>(last), sample};
  };
  auto addMine = [&](std::size_t mine) { add(runs_[mine].first, runs_[mine].last, runs_[mine].sample); };
  std::size_t mine = 0;
  for (const KeyRun& run : other) {
    const int first = std::max<int>(run.first, low), last = std::min<int>(run.last, high);
    if (first > last) continue;
    while (mine < count_ && runs_[mine].last < first) addMine(mine++);
    int key = count > 0 ? std::max(first, merged[count - 1].last + 1) : first;
    while (key <= last) {
      if (mine < count_ && runs_[mine].first <= key) {
        key = runs_[mine].last + 1;
        addMine(mine++);
      } else {
        const int gapEnd = mine < count_ ? std::min(last, runs_[mine].first - 1) : last;
        add(key, gapEnd, run.sample);
        key = gapEnd + 1;
      }
    }
  }
  while (mine < count_) addMine(mine++);
  std::copy_n(merged.begin(), count, runs_.begin());
  count_ = count;
}
