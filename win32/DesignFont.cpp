/*
 * Creates the design's font and hands it to controls.
 */
#include "win32/DesignFont.h"

HFONT CreateDesignFont(bool bold, bool underline) {
  // Negative means character height, without the internal leading.
  return CreateFontA(-11, 0, 0, 0, bold ? FW_BOLD : FW_NORMAL, FALSE, underline, FALSE, DEFAULT_CHARSET,
                     OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_SWISS,
                     "MS Sans Serif");
}

HWND WithFont(HWND control, HFONT font) {
  // The control only borrows the font.
  SendMessageA(control, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
  return control;
}
