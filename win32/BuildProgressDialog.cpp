/*
 * Reports progress of work that runs on the window's own thread, and lets the user cancel it. The
 * dialog is created hidden at once; each Progress call updates it, shows it when enough time has
 * passed, then handles the queued messages. Cancel or WM_QUIT only sets cancelled_, which Progress
 * answers as false, so the caller must stop the work itself. Questions and errors are passed on to
 * the wrapped Prompt.
 */
#include "win32/BuildProgressDialog.h"

#include "win32/OlderWindows.h"

#include "commands/MessageLayer.h"
#include "commands/ProgressText.h"
#include "win32/DialogTemplate.h"

namespace {

// Takes the next queued message; with input false, none of the keyboard's or
// the mouse's.
bool NextMessage(MSG& msg, bool input) {
  if (input) return PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE);
  // Three ranges step round the keyboard and mouse messages, which stay queued. A later range is
  // tried only when the earlier ones are empty.
  return PeekMessageA(&msg, nullptr, 0, WM_KEYFIRST - 1, PM_REMOVE) ||
         PeekMessageA(&msg, nullptr, WM_KEYLAST + 1, WM_MOUSEFIRST - 1, PM_REMOVE) ||
         PeekMessageA(&msg, nullptr, WM_MOUSELAST + 1, 0xFFFFFFFF, PM_REMOVE);
}

}  // namespace

BuildProgressDialog::BuildProgressDialog(HWND window, Prompt& messages, DWORD momentMs, ProgressKind kind)
    : window_(window), messages_(messages), moment_(momentMs), kind_(kind), started_(GetTickCount()) {
  DialogTemplate layout(DS_MODALFRAME | DS_CENTER | WS_POPUP | WS_CAPTION, 200, 66);
  layout.Add(StaticClass, SS_LEFT | SS_NOPREFIX, 7, 7, 186, 18, idProgressLabel);
  layout.Add(PROGRESS_CLASSW, 0, 7, 28, 186, 10, idProgressBar);
  layout.Add(ButtonClass, WS_TABSTOP | BS_DEFPUSHBUTTON, 143, 45, 50, 14, IDCANCEL);
  dialog_ = CreateDialogIndirectParamA(GetModuleHandleA(nullptr), layout.Get(), window, DialogProc,
                                       reinterpret_cast<LPARAM>(this));
  // Without a dialog the work still runs: Progress goes on handling messages, but the window is
  // never disabled.
  if (!dialog_) return;
  SetWindowTextA(dialog_, ApplicationTitle);
  SetDlgItemTextA(dialog_, IDCANCEL, "Cancel");
}

BuildProgressDialog::~BuildProgressDialog() {
  // Enabled first, so that the window is active again when the dialog goes.
  if (shown_) EnableWindow(window_, TRUE);
  if (dialog_) DestroyWindow(dialog_);
}

INT_PTR CALLBACK BuildProgressDialog::DialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_INITDIALOG) {
    SetWindowLongPtrA(dialog, DWLP_USER, lParam);
    return TRUE;
  }
  // Cancel, Esc and the close box.
  if (message == WM_COMMAND && LOWORD(wParam) == IDCANCEL) {
    if (auto* progress = reinterpret_cast<BuildProgressDialog*>(GetWindowLongPtrA(dialog, DWLP_USER)))
      progress->cancelled_ = true;
    return TRUE;
  }
  return FALSE;
}

bool BuildProgressDialog::Progress(int bank, int count, const std::string& path) {
  if (cancelled_) return false;
  if (dialog_) {
    SendDlgItemMessageA(dialog_, idProgressBar, PBM_SETRANGE32, 0, count);
    // Counts the banks already done: bank 1 of 4 shows an empty bar, bank 4 of 4 three quarters.
    SendDlgItemMessageA(dialog_, idProgressBar, PBM_SETPOS, bank - 1, 0);
    SetDlgItemTextA(dialog_, idProgressLabel, ShownText(ProgressText(kind_, bank, count, path)).c_str());
    // The unsigned difference holds even when the tick count wraps: from 0xFFFFFFF0 to 0x10 is 32
    // ms.
    if (!shown_ && GetTickCount() - started_ >= moment_) {
      shown_ = true;
      EnableWindow(window_, FALSE);
      ShowWindow(dialog_, SW_SHOW);
      UpdateWindow(dialog_);
    }
  }
  HandleQueuedMessages();
  // Tested again, since the messages just handled may have cancelled.
  return !cancelled_;
}

void BuildProgressDialog::HandleQueuedMessages() {
  MSG msg;
  while (!cancelled_ && NextMessage(msg, shown_)) {
    if (msg.message == WM_QUIT) {
      // For the message loop, once the build is over; the build ends now.
      PostQuitMessage(static_cast<int>(msg.wParam));
      // Also keeps later calls from taking the reposted WM_QUIT out of the queue again.
      cancelled_ = true;
      return;
    }
    if (dialog_ && IsDialogMessageA(dialog_, &msg)) continue;
    TranslateMessage(&msg);
    DispatchMessageA(&msg);
  }
}

void BuildProgressDialog::KeepWindowDisabled() {
  // Before the dialog is shown the window was never disabled, so it is left alone.
  if (shown_) EnableWindow(window_, FALSE);
}

Reply BuildProgressDialog::AskYesAbort(const std::string& message) {
  // Time spent on the question counts towards the moment, as started_ is not reset.
  const Reply reply = messages_.AskYesAbort(message);
  KeepWindowDisabled();
  return reply;
}

void BuildProgressDialog::ShowError(const std::string& message) {
  messages_.ShowError(message);
  KeepWindowDisabled();
}
