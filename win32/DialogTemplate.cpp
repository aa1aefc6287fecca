/*
 * Builds a dialog template as a growing run of WORDs: the constructor writes the header and font,
 * then each Add appends one control and raises the count in that header. The pointer from Get
 * holds only until the next Add, which may move the words.
 */
#include "win32/DialogTemplate.h"

namespace {
constexpr std::size_t CountWord = 4;  // cdit follows style and exStyle
}

DialogTemplate::DialogTemplate(DWORD style, short cx, short cy) {
  words_.reserve(256);
  Put(static_cast<DWORD>(style | DS_SETFONT));
  Put(DWORD{0});  // extended style
  words_.insert(words_.end(), {0, 0, 0, static_cast<WORD>(cx), static_cast<WORD>(cy)});  // cdit, x, y, cx, cy
  words_.insert(words_.end(), {0, 0});  // no menu, the dialog class
  Put(L"");                             // the caption, set later
  words_.push_back(8);
  Put(L"MS Sans Serif");
}

void DialogTemplate::Put(DWORD value) {
  words_.push_back(LOWORD(value));
  words_.push_back(HIWORD(value));
}

void DialogTemplate::Put(const wchar_t* text) {
  // The zero is copied too, so an empty text still takes one word.
  do words_.push_back(static_cast<WORD>(*text));
  while (*text++);
}

void DialogTemplate::Item(DWORD style, short x, short y, short cx, short cy, WORD id) {
  // Each item must start on a DWORD boundary: the header takes 27 words, so the first item starts
  // at word 28.
  if (words_.size() % 2) words_.push_back(0);
  Put(static_cast<DWORD>(WS_CHILD | WS_VISIBLE | style));
  Put(DWORD{0});
  words_.insert(words_.end(), {static_cast<WORD>(x), static_cast<WORD>(y), static_cast<WORD>(cx),
                               static_cast<WORD>(cy), id});
  ++words_[CountWord];
}

void DialogTemplate::Add(WORD atom, DWORD style, short x, short y, short cx, short cy, WORD id) {
  Item(style, x, y, cx, cy, id);
  // 0xFFFF announces an atom where a class name would stand.
  words_.insert(words_.end(), {0xFFFF, atom});
  Put(L"");
  words_.push_back(0);  // no creation data
}

void DialogTemplate::Add(const wchar_t* windowClass, DWORD style, short x, short y, short cx, short cy, WORD id) {
  Item(style, x, y, cx, cy, id);
  Put(windowClass);
  Put(L"");
  words_.push_back(0);
}
