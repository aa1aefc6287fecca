/*
 * Puts a movable global copy of the text on the clipboard, held open by a scope object so that a
 * later throw closes it too.
 */
#include "win32/Clipboard.h"

#include <cstring>
#include <stdexcept>

namespace {

// Open for as long as it lives.
class OpenedClipboard {
 public:
  explicit OpenedClipboard(HWND owner) {
    if (!OpenClipboard(owner)) throw std::runtime_error("Cannot open clipboard");
  }
  ~OpenedClipboard() { CloseClipboard(); }
  OpenedClipboard(const OpenedClipboard&) = delete;
  OpenedClipboard& operator=(const OpenedClipboard&) = delete;
};

}  // namespace

void SetClipboardText(HWND owner, const std::string& text) {
  const OpenedClipboard clipboard(owner);
  // The old contents are gone from here on, even if a later step fails.
  EmptyClipboard();
  // One byte more for the zero: "abc" takes 4.
  HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, text.size() + 1);
  if (!memory) throw std::runtime_error("Out of memory");
  std::memcpy(GlobalLock(memory), text.c_str(), text.size() + 1);
  GlobalUnlock(memory);
  // The clipboard owns the memory once it takes it.
  if (!SetClipboardData(CF_TEXT, memory)) {
    GlobalFree(memory);
    throw std::runtime_error("Cannot open clipboard");
  }
}
