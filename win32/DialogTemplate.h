#pragma once
// A dialog laid out in memory, as a resource script would lay it out: the
// small dialogs need no resource file, and their texts are set once they
// exist, in the system's code page like every text of the window.

#include <vector>

#include "win32/WinApi.h"

class DialogTemplate {
 public:
  // A dialog in "MS Sans Serif" 8 point, of cx by cy dialog units, without
  // caption text.
  DialogTemplate(DWORD style, short cx, short cy);

  // A control of a predefined class (0x0080 button, 0x0081 edit, 0x0082
  // static) without text.
  void Add(WORD atom, DWORD style, short x, short y, short cx, short cy, WORD id);
  // A control of a registered class, such as the progress bar.
  void Add(const wchar_t* windowClass, DWORD style, short x, short y, short cx, short cy, WORD id);

  const DLGTEMPLATE* Get() const { return reinterpret_cast<const DLGTEMPLATE*>(words_.data()); }

 private:
  void Item(DWORD style, short x, short y, short cx, short cy, WORD id);
  void Put(DWORD value);
  void Put(const wchar_t* text);

  std::vector<WORD> words_;  // DWORD-aligned, as the template must be
};

inline constexpr WORD ButtonClass = 0x0080;
inline constexpr WORD EditClass = 0x0081;
inline constexpr WORD StaticClass = 0x0082;
