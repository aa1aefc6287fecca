#pragma once
// The window's side of a build: its questions go to the message boxes, and
// once it has taken longer than a moment a dialog shows which bank it reads,
// bank k of n and the file's name, with a Cancel button that ends the build
// as the answer Abort does. The build runs on the user-interface thread; the
// window is kept painted between banks. A save shows the files it writes.

#include <QElapsedTimer>
#include <QLabel>
#include <QProgressBar>
#include <QProgressDialog>
#include <chrono>

#include "commands/ProgressText.h"
#include "platform/Prompt.h"

class BuildProgressDialog final : public Prompt {
 public:
  BuildProgressDialog(QWidget* window, Prompt& messages, std::chrono::milliseconds moment,
                      ProgressKind kind = ProgressKind::Reading);

  Reply AskYesAbort(const std::string& message) override { return messages_.AskYesAbort(message); }
  void ShowError(const std::string& message) override { messages_.ShowError(message); }
  bool Progress(int bank, int count, const std::string& path) override;

  // The dialog, shown or not.
  QProgressDialog& Dialog() { return dialog_; }

 private:
  // How often the window's events are handled during a build: often enough
  // for Cancel and the dialog to answer at once.
  static constexpr std::chrono::milliseconds EventInterval{100};

  Prompt& messages_;
  std::chrono::milliseconds moment_;
  ProgressKind kind_;
  QElapsedTimer clock_, sinceEvents_;
  QProgressDialog dialog_;
  QLabel* label_;      // the dialog's
  QProgressBar* bar_;  // the dialog's
};
