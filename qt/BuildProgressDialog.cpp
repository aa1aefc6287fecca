#include "qt/BuildProgressDialog.h"

#include <QCoreApplication>
#include <limits>

#include "qt/DisplayText.h"
#include "qt/MessageBoxes.h"
#include "commands/ProgressText.h"

BuildProgressDialog::BuildProgressDialog(QWidget* window, Prompt& messages, std::chrono::milliseconds moment,
                                         ProgressKind kind)
    : messages_(messages),
      moment_(moment),
      kind_(kind),
      dialog_(window),
      label_(new QLabel(&dialog_)),
      bar_(new QProgressBar(&dialog_)) {
  // A build reads thousands of banks a second. The dialog's own setValue
  // handles every queued event, and its setLabelText lays the text out, at
  // every bank: its label and bar are set directly instead, and the events
  // handled and the dialog fitted to its text a few dozen times a second.
  label_->setTextFormat(Qt::PlainText);  // the path of a bank file, as it is
  dialog_.setLabel(label_);
  dialog_.setBar(bar_);
  dialog_.setWindowTitle(ApplicationTitle);
  dialog_.setWindowModality(Qt::WindowModal);
  dialog_.setAutoReset(false);
  dialog_.setAutoClose(false);
  // Shown here, when the build has lasted a moment, not by the dialog's own
  // guess of the time left.
  dialog_.setMinimumDuration(std::numeric_limits<int>::max());
  dialog_.hide();
  clock_.start();
  sinceEvents_.start();
}

bool BuildProgressDialog::Progress(int bank, int count, const std::string& path) {
  if (dialog_.wasCanceled()) return false;
  const bool showNow = dialog_.isHidden() && clock_.elapsed() >= moment_.count();
  if (showNow || dialog_.isVisible()) {
    bar_->setMaximum(count);
    bar_->setValue(bank - 1);
    label_->setText(DisplayText(ProgressText(kind_, bank, count, path)));
  }
  if (!showNow && sinceEvents_.elapsed() < EventInterval.count()) return true;
  sinceEvents_.restart();
  if (showNow || dialog_.isVisible()) dialog_.setLabelText(label_->text());  // grown to fit
  if (showNow) dialog_.show();
  // While the dialog is up the window takes no input; before that, input waits
  // for the end of the build, so that no command starts inside it.
  QCoreApplication::processEvents(dialog_.isVisible() ? QEventLoop::AllEvents : QEventLoop::ExcludeUserInputEvents);
  return !dialog_.wasCanceled();
}
