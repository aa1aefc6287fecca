// The main window's keyboard and focus rules, once for every window; the
// windows' own key tests prove that each maps its toolkit to them.

#include "commands/MainKeys.h"

#include <gtest/gtest.h>

#include <iterator>
#include <optional>

using namespace MainKeys;

TEST(MainKeys, KeysScrollThePreviewAndOthersDoNot) {
  const struct {
    MainKey key;
    std::optional<PreviewScroll> scroll;
  } cases[] = {
      {MainKey::PageUp, PreviewScroll::PageUp}, {MainKey::PageDown, PreviewScroll::PageDown},
      {MainKey::Home, PreviewScroll::Top},      {MainKey::End, PreviewScroll::Bottom},
      {MainKey::Up, PreviewScroll::LineUp},     {MainKey::Down, PreviewScroll::LineDown},
      {MainKey::F1, std::nullopt},              {MainKey::Other, std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(ScrollOf(c.key), c.scroll) << static_cast<int>(c.key);
  // F1 opens the About box and scrolls nothing.
  EXPECT_EQ(AboutKey, MainKey::F1);
}

TEST(MainKeys, CtrlCCopiesFromTheBuildingButtonsAndTheViewsOnly) {
  const struct {
    MainControl control;
    bool copies, menu, button;
  } cases[] = {
      {MainControl::Banks, true, false, true},         {MainControl::Preview, true, false, true},
      {MainControl::Save, false, false, true},         {MainControl::RadioGroup, false, false, false},
      {MainControl::Drums, false, false, false},       {MainControl::Auto, false, false, false},
      {MainControl::Multilayered, false, false, false}, {MainControl::Focus, false, false, false},
      {MainControl::Tree, true, true, false},          {MainControl::List, true, true, false},
  };
  static_assert(std::size(cases) == MainDesign::Controls.size());
  for (const auto& c : cases) {
    const char* name = MainDesign::Of(c.control).name;
    EXPECT_EQ(CopiesOnCtrlC(c.control), c.copies) << name;
    EXPECT_EQ(CarriesCopyMenu(c.control), c.menu) << name;
    EXPECT_EQ(IsButton(c.control), c.button) << name;
  }
}

TEST(MainKeys, FocusLeavesThePreviewAndTheGroupBoxForWhereItCanRest) {
  const auto none = [](MainControl) { return false; };
  const auto only = [](MainControl chosen) { return [chosen](MainControl c) { return c == chosen; }; };
  // The preview hands the focus to the edit under the views.
  EXPECT_EQ(FocusFor(MainControl::List, none), MainControl::Focus);
  // The group box to its chosen choice, the last when none is chosen.
  EXPECT_EQ(FocusFor(MainControl::RadioGroup, only(MainControl::Drums)), MainControl::Drums);
  EXPECT_EQ(FocusFor(MainControl::RadioGroup, only(MainControl::Auto)), MainControl::Auto);
  EXPECT_EQ(FocusFor(MainControl::RadioGroup, only(MainControl::Multilayered)), MainControl::Multilayered);
  EXPECT_EQ(FocusFor(MainControl::RadioGroup, none), MainControl::Multilayered);
  // Every other control keeps it.
  for (const ControlDesign& design : MainDesign::Controls) {
    if (design.control == MainControl::List || design.control == MainControl::RadioGroup) continue;
    EXPECT_EQ(FocusFor(design.control, only(MainControl::Auto)), design.control) << design.name;
  }
}
