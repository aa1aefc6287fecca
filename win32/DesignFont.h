#pragma once
// The windows were laid out in pixels for "MS Sans Serif" at 8 point, 11
// pixels high whatever the screen's resolution.

#include "win32/WinApi.h"

// A font the caller owns; bold for the About box's logo, underlined for its
// contact label.
HFONT CreateDesignFont(bool bold = false, bool underline = false);

// Gives the control the font and answers the control, for chaining.
HWND WithFont(HWND control, HFONT font);
