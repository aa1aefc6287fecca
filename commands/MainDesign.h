#pragma once
// The main window as designed, read by every window: its size, the band of
// buttons, each control's caption, hint and place, the tab order, and the
// About item of the system menu. Places are in design pixels (the Windows 95
// dialog font); a window scales them to its own font where it has another.

#include <array>

struct DesignPlace {
  int left, top, width, height;
};

// The controls, in the tab order, which is also the order of the arrow keys:
// the group box itself is no tab stop, and the list never one.
enum class MainControl { Banks, RadioGroup, Drums, Auto, Multilayered, Preview, Save, Focus, Tree, List };

struct ControlDesign {
  MainControl control;
  const char* name;
  const char* caption;  // "&" marks the access key
  const char* hint;     // empty for none
  DesignPlace place;    // the radio buttons' inside the group box
};

namespace MainDesign {

// The window outside, frame and caption included, and its smallest size.
inline constexpr int Width = 300;
inline constexpr int Height = 280;
inline constexpr int MinimumWidth = 243;
inline constexpr int MinimumHeight = 194;
// The top band that holds the buttons; the views fill the rest inside a
// border of one pixel.
inline constexpr int BandHeight = 81;
inline constexpr int BorderWidth = 1;
// How long a hint stays, in milliseconds.
inline constexpr int HintDuration = 5000;
// The tree's indent per level, in pixels of the screen, never scaled.
inline constexpr int TreeIndent = 19;

// The system menu's items: a separator, then the About command.
inline constexpr unsigned AboutSeparatorId = 28673;
inline constexpr unsigned AboutCommandId = 28674;
inline constexpr const char* AboutItemText = "&About Bankscriber...";
inline constexpr const char* CopyItemText = "&Copy all to clipboard";

inline constexpr std::array<ControlDesign, 10> Controls = {{
    {MainControl::Banks, "btnBanks", "&Banks",
     "Refresh the list of all SoundFont banks\ncurrently loaded in your AWE32/64.", {4, 5, 68, 22}},
    {MainControl::RadioGroup, "RadioGroup", " Extract Note Names: ", "", {80, 3, 149, 72}},
    {MainControl::Drums, "rbDrums", "For &drum banks only",
     "Select to extract note names for\ninstruments located in drum\nbanks only", {7, 16, 137, 17}},
    {MainControl::Auto, "rbAuto", "For &autodetected drums",
     "Select to automatically detect\ninstruments designed as drum banks\nand extract note names for them",
     {7, 32, 137, 17}},
    {MainControl::Multilayered, "rbMultilayered", "For all &multilayered",
     "Select to extract note names for\nall multilayered instruments both\nin melodic and drum banks",
     {7, 48, 137, 17}},
    {MainControl::Preview, "btnPreview", "&Preview",
     "Build and preview Cakewalk instrument\nfile containing all those friendly names.", {4, 29, 68, 22}},
    {MainControl::Save, "btnSave", "&Save .INS",
     "Just file saving. Then, you should go\nto Cakewalk and import it manually.", {4, 53, 68, 22}},
    // Under the views, which hide it: it holds the focus while the list is shown.
    {MainControl::Focus, "edFocus", "edFocus", "", {8, 88, 65, 17}},
    // The views' designed places; the window lays them out below the band.
    {MainControl::Tree, "AweTree", "", "", {8, 109, 73, 52}},
    {MainControl::List, "PreviewText", "", "", {81, 88, 88, 73}},
}};

constexpr const ControlDesign& Of(MainControl control) {
  for (const ControlDesign& design : Controls)
    if (design.control == control) return design;
  return Controls[0];
}

// The radio buttons lie inside the group box.
constexpr bool InRadioGroup(MainControl control) {
  return control == MainControl::Drums || control == MainControl::Auto || control == MainControl::Multilayered;
}

}  // namespace MainDesign
