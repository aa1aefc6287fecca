#pragma once
// The About box as designed, read by both windows: its caption and size, the
// labels with their texts, places and colours, the raised logo, and where the
// contact label leads. Places are in design pixels, as in MainDesign.h.

#include <array>
#include <functional>
#include <string>

#include "commands/MainDesign.h"
#include "ins/ProgramVersion.h"

struct DesignColour {
  unsigned char red, green, blue;
};

// A label that the box shows; the logo's are made from LogoPieces below.
struct AboutLabelDesign {
  const char* name;
  const char* text;
  DesignPlace place;
  DesignColour colour;
  bool centred;  // centred and word-wrapped, else one line from the left
};

namespace AboutDesign {

// The four blanks are part of the caption.
inline constexpr const char* Caption = "    Almost All About Bankscriber";
inline constexpr int Width = 250;
inline constexpr int Height = 206;
// The panel with its lowered bevel, the program's icon on it, and the button
// below it.
inline constexpr DesignPlace Panel = {0, 0, 250, 170};
inline constexpr DesignPlace Icon = {12, 12, 32, 32};
inline constexpr DesignPlace OkButton = {88, 176, 75, 25};
inline constexpr const char* OkCaption = "OK";

inline constexpr DesignColour Black = {0, 0, 0};
inline constexpr DesignColour ContactBlue = {0, 0, 255};

// The label that a click hands to the desktop, and the description, which
// grows to its text in a wider font and moves the labels below it down.
inline constexpr const char* ContactLabel = "Label2";
inline constexpr const char* CommentsLabel = "Comments";

inline constexpr std::array<AboutLabelDesign, 4> Labels = {{
    {"Copyright", "The Bankscriber authors", {152, 15, 86, 26}, Black, true},
    {"Comments",
     "This utility makes Cakewalk instrument file (*.ins) according to SoundFont banks (*.sf2) currently loaded in "
     "your SB AWE32/64 sound card(s). Later, you can import that file in Cakewalk to operate with friendly names of "
     "drum notes, melodic patches, banks and presets...",
     {12, 52, 226, 78}, Black, true},
    {"Label1", "Report your problems here:", {19, 138, 127, 13}, Black, false},
    {"Label2", "README", {149, 138, 82, 13}, ContactBlue, false},
}};

// The logo: the name in three pieces side by side, each as wide as its text,
// the whole centred over the version. Each text is drawn twice, a light copy
// and a dark copy one pixel lower right, in bold.
inline constexpr DesignColour LogoLight = {224, 224, 224};
struct LogoPiece {
  const char* lightName;
  const char* darkName;
  const char* text;
  DesignColour dark;
};
inline constexpr std::array<LogoPiece, 3> NamePieces = {{
    {"Label3", "Label7", "Bank", {128, 128, 128}},
    {"Label4", "Label8", "scri", {80, 80, 80}},
    {"Label5", "Label9", "ber", {0, 0, 0}},
}};
inline constexpr int NameTop = 15;
inline constexpr int NameCentre = 64 + 36;
inline constexpr int LogoHeight = 13;
inline constexpr LogoPiece Version = {"Label6", "Label10", "Version " BANKSCRIBER_VERSION, {0, 0, 0}};
inline constexpr DesignPlace VersionPlace = {64, 28, 72, 13};

}  // namespace AboutDesign

// The README that ships beside the program, which the contact label opens:
// README.TXT in the Windows zip, README.md in the build tree, or the one in
// the installed documentation. Empty when none of them is there.
std::string AboutReadme(const std::string& programFolder, const std::function<bool(const std::string&)>& isFile);
