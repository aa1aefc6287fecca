#pragma once
// The window's side of a build: its questions go to the message boxes, and
// once it has taken longer than a moment a dialog shows which bank it reads,
// bank k of n and the file's name, with a Cancel button that ends the build
// as the answer Abort does. The build runs on the window's thread; between
// banks the queued messages are handled, so that the window stays painted.
// A save shows the files it writes.
// While the dialog is up the window is disabled; before, the user's input
// waits for the end of the build, so that no command starts inside it.

#include "commands/ProgressText.h"
#include "platform/Prompt.h"
#include "win32/WinApi.h"

// The dialog's controls; Cancel is IDCANCEL.
enum ProgressDialogId : WORD { idProgressLabel = 100, idProgressBar };

class BuildProgressDialog final : public Prompt {
 public:
  BuildProgressDialog(HWND window, Prompt& messages, DWORD momentMs, ProgressKind kind = ProgressKind::Reading);
  ~BuildProgressDialog() override;
  BuildProgressDialog(const BuildProgressDialog&) = delete;
  BuildProgressDialog& operator=(const BuildProgressDialog&) = delete;

  Reply AskYesAbort(const std::string& message) override;
  void ShowError(const std::string& message) override;
  bool Progress(int bank, int count, const std::string& path) override;

  HWND Dialog() const { return dialog_; }

 private:
  static INT_PTR CALLBACK DialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
  void HandleQueuedMessages();
  // A message box enables its owner when it closes: the dialog keeps it off.
  void KeepWindowDisabled();

  HWND window_;
  Prompt& messages_;
  DWORD moment_;
  ProgressKind kind_;
  DWORD started_;
  HWND dialog_ = nullptr;
  bool shown_ = false;
  bool cancelled_ = false;
};
