// What matters about the window's design, whatever its numbers: every key
// and name once, every control inside what holds it, a usable tab order.

#include "commands/MainDesign.h"

#include <gtest/gtest.h>

#include <cctype>
#include <set>
#include <string>

using namespace MainDesign;

namespace {

// The window's client area as designed: inside a Windows 95 frame of 4
// pixels on each side and a caption of 19.
constexpr DesignPlace Client = {0, 0, Width - 8, Height - 27};

bool Inside(const DesignPlace& inner, const DesignPlace& outer) {
  return inner.left >= 0 && inner.top >= 0 && inner.width > 0 && inner.height > 0 &&
         inner.left + inner.width <= outer.width && inner.top + inner.height <= outer.height;
}

}  // namespace

TEST(MainDesign, AccessKeysAndNamesAreUnique) {
  std::set<char> keys;
  std::set<std::string> names;
  for (const ControlDesign& control : Controls) {
    EXPECT_TRUE(names.insert(control.name).second) << control.name;
    const std::string caption = control.caption;
    const std::size_t amp = caption.find('&');
    if (amp == std::string::npos) continue;
    ASSERT_LT(amp + 1, caption.size()) << caption;
    EXPECT_EQ(caption.find('&', amp + 1), std::string::npos) << caption;
    EXPECT_TRUE(keys.insert(static_cast<char>(std::tolower(caption[amp + 1]))).second) << caption;
  }
  // Every button and choice has a key and a hint.
  for (MainControl c : {MainControl::Banks, MainControl::Preview, MainControl::Save, MainControl::Drums,
                        MainControl::Auto, MainControl::Multilayered}) {
    EXPECT_NE(std::string(Of(c).caption).find('&'), std::string::npos) << Of(c).name;
    EXPECT_NE(std::string(Of(c).hint), "") << Of(c).name;
  }
}

TEST(MainDesign, EveryControlLiesInsideWhatHoldsIt) {
  EXPECT_LE(MinimumWidth, Width);
  EXPECT_LE(MinimumHeight, Height);
  const DesignPlace& group = Of(MainControl::RadioGroup).place;
  for (const ControlDesign& control : Controls) {
    const DesignPlace& parent = InRadioGroup(control.control) ? group : Client;
    EXPECT_TRUE(Inside(control.place, parent)) << control.name;
  }
  // The buttons and the group stay in the band, above the views, even in
  // the smallest window; the edit that holds the focus lies under them.
  const DesignPlace smallest = {0, 0, MinimumWidth - 8, BandHeight};
  for (MainControl c : {MainControl::Banks, MainControl::Preview, MainControl::Save, MainControl::RadioGroup})
    EXPECT_TRUE(Inside(Of(c).place, smallest)) << Of(c).name;
  EXPECT_GE(Of(MainControl::Focus).place.top, BandHeight + BorderWidth);
  EXPECT_LT(BandHeight + 2 * BorderWidth, MinimumHeight - 27);
}

TEST(MainDesign, TabOrderStartsAtBanksAndEndsAtTheViews) {
  ASSERT_EQ(Controls.size(), 10u);
  std::set<MainControl> seen;
  for (const ControlDesign& control : Controls) EXPECT_TRUE(seen.insert(control.control).second) << control.name;
  EXPECT_EQ(Controls.front().control, MainControl::Banks);
  // The buttons before the views, the choices together after their group.
  const auto at = [](MainControl c) { return &Of(c) - Controls.data(); };
  EXPECT_LT(at(MainControl::Save), at(MainControl::Focus));
  EXPECT_LT(at(MainControl::Focus), at(MainControl::Tree));
  EXPECT_EQ(Controls.back().control, MainControl::List);
  EXPECT_EQ(at(MainControl::Drums), at(MainControl::RadioGroup) + 1);
  EXPECT_EQ(at(MainControl::Multilayered), at(MainControl::Drums) + 2);
  EXPECT_NE(AboutSeparatorId, AboutCommandId);
  EXPECT_LT(AboutCommandId, 0xF000u) << "the system's own commands start there";
}
