#include "qt/BuildProgressDialog.h"

#include <QCoreApplication>
#include <limits>

#include "qt/DisplayText.h"
#include "qt/MessageBoxes.h"
#include "commands/ProgressText.h"

BuildProgressDialog::BuildProgressDialog(QWidget* window, Prompt& messages, std::chrono::milliseconds moment)
    : messages_(messages), moment_(moment), dialog_(window) {
  dialog_.setWindowTitle(ApplicationTitle);
  dialog_.setWindowModality(Qt::WindowModal);
  dialog_.setAutoReset(false);
  dialog_.setAutoClose(false);
  // Shown here, when the build has lasted a moment, not by the dialog's own
  // guess of the time left.
  dialog_.setMinimumDuration(std::numeric_limits<int>::max());
  dialog_.hide();
  clock_.start();
}

bool BuildProgressDialog::Progress(int bank, int count, const std::string& path) {
  if (dialog_.wasCanceled()) return false;
  dialog_.setMaximum(count);
  dialog_.setValue(bank - 1);
  dialog_.setLabelText(DisplayText(ProgressText(bank, count, path)));
  if (dialog_.isHidden() && clock_.elapsed() >= moment_.count()) dialog_.show();
  // While the dialog is up the window takes no input; before that, input waits
  // for the end of the build, so that no command starts inside it.
  QCoreApplication::processEvents(dialog_.isVisible() ? QEventLoop::AllEvents : QEventLoop::ExcludeUserInputEvents);
  return !dialog_.wasCanceled();
}
