// The reader's KeyMapper remembers what each zone, instrument and preset zone
// gives and covers runs of them from overlays; the plain walk follows every
// zone afresh. On the banks built to be hard on the mapper, small enough for
// the plain walk, both must give every key of every preset the same sample.

#include <gtest/gtest.h>

#include "tests/support/HardBanks.h"
#include "tests/support/PlainKeyWalk.h"

TEST(KeyMapAgreement, RememberedOverlaysGiveThePlainWalksKeysOnHardBanks) {
  struct Case {
    const char* what;
    std::vector<std::uint8_t> file;
  };
  const std::vector<Case> cases = {
      {"overlapping zones, 64", OverlappingZonesBank(64)},
      {"overlapping zones, 97", OverlappingZonesBank(97)},
      // An odd number of zones: with an even one, every instrument a preset
      // names has no zones, and no key plays.
      {"overlapping levels, 25 x 25", OverlappingLevelsBank(25, 25)},
      {"overlapping levels, 61 x 8", OverlappingLevelsBank(61, 8)},
      {"overlapping levels, 97 x 4", OverlappingLevelsBank(97, 4)},
      {"overlapping levels, 11 x 300", OverlappingLevelsBank(11, 300)},
  };
  for (const Case& c : cases) EXPECT_EQ(KeyMapDisagreement(c.file), "") << c.what;
}
