/*
 * Each kind of message becomes one system box: StyleOf picks its caption and buttons, and Show
 * passes them with the owner to ShowMessageBox, which widens the texts. A question also needs a
 * hook around its box, and since a hook callback gets no pointer of ours, the hook's handle sits
 * in a variable of this file.
 */
#include "win32/MessageBoxes.h"

#include "platform/windows/SystemText.h"

namespace {

// The system has no box with just Yes and Abort: the question is a Yes/No box
// whose No button is renamed before it shows.
HHOOK renameHook = nullptr;

LRESULT CALLBACK RenameNoToAbort(int code, WPARAM wParam, LPARAM lParam) {
  // Activation comes once the box has its buttons, so the No button can be found; a window without
  // one is left alone.
  if (code == HCBT_ACTIVATE) {
    const HWND box = reinterpret_cast<HWND>(wParam);
    if (HWND no = GetDlgItem(box, IDNO)) SetWindowTextA(no, "&Abort");
  }
  return CallNextHookEx(renameHook, code, wParam, lParam);
}

}  // namespace

int ShowMessageBox(HWND owner, const std::string& text, const std::string& caption, UINT flags) {
  return MessageBoxW(owner, WideText(text).c_str(), WideText(caption).c_str(), flags);
}

BoxStyle StyleOf(BoxKind kind) {
  switch (kind) {
    case BoxKind::Question: return {"Warning", MB_YESNO | MB_ICONWARNING};
    case BoxKind::Error: return {"Error", MB_OK | MB_ICONERROR};
    case BoxKind::Warning: return {"Warning", MB_OK | MB_ICONWARNING};
    case BoxKind::Exception: break;
  }
  return {ApplicationTitle, MB_OK | MB_ICONERROR};
}

int MessageBoxes::Show(BoxKind kind, const std::string& message) {
  const BoxStyle style = StyleOf(kind);
  return ShowMessageBox(owner_, message, style.caption, style.flags);
}

Reply MessageBoxes::AskYesAbort(const std::string& message) {
  // Limited to this thread, and removed as soon as the box closes.
  renameHook = SetWindowsHookExA(WH_CBT, RenameNoToAbort, nullptr, GetCurrentThreadId());
  const int answer = Show(BoxKind::Question, message);
  UnhookWindowsHookEx(renameHook);
  renameHook = nullptr;
  switch (answer) {
    case IDYES: return Reply::Yes;
    case IDNO: return Reply::Abort;
    // Also reached by 0, which MessageBoxW answers when it fails.
    default: return Reply::Closed;
  }
}

void MessageBoxes::ShowError(const std::string& message) { Show(BoxKind::Error, message); }

void MessageBoxes::ShowWarning(const std::string& message) { Show(BoxKind::Warning, message); }

void MessageBoxes::ShowException(const std::string& message) { Show(BoxKind::Exception, message); }
