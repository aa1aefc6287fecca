#pragma once
// The window's side of a build: its questions go to the message boxes, and
// once it has taken longer than a moment a dialog shows which bank it reads,
// bank k of n and the file's name, with a Cancel button that ends the build
// as the answer Abort does. The build runs on the user-interface thread; the
// window is kept painted between banks.

#include <QElapsedTimer>
#include <QProgressDialog>
#include <chrono>

#include "platform/Prompt.h"

class BuildProgressDialog final : public Prompt {
 public:
  BuildProgressDialog(QWidget* window, Prompt& messages, std::chrono::milliseconds moment);

  Reply AskYesAbort(const std::string& message) override { return messages_.AskYesAbort(message); }
  void ShowError(const std::string& message) override { messages_.ShowError(message); }
  bool Progress(int bank, int count, const std::string& path) override;

  // The dialog, shown or not.
  QProgressDialog& Dialog() { return dialog_; }

 private:
  Prompt& messages_;
  std::chrono::milliseconds moment_;
  QElapsedTimer clock_;
  QProgressDialog dialog_;
};
