/*
 * Builds a new box for each message, runs it until the user closes it and then destroys it. Make
 * alone settles icon, title and buttons by kind; the other methods pass it their kind, and
 * AskYesAbort also translates the button pressed.
 */
#include "qt/MessageBoxes.h"

std::unique_ptr<QMessageBox> MessageBoxes::Make(BoxKind kind, const std::string& message) {
  auto box = std::make_unique<QMessageBox>();
  box->setText(QString::fromStdString(message));
  // Keeps Qt from reading angle brackets in a message as markup.
  box->setTextFormat(Qt::PlainText);
  switch (kind) {
    case BoxKind::Question:
      box->setIcon(QMessageBox::Warning);
      box->setWindowTitle("Warning");
      box->setStandardButtons(QMessageBox::Yes | QMessageBox::Abort);
      box->setDefaultButton(QMessageBox::Yes);
      break;
    case BoxKind::Error:
      box->setIcon(QMessageBox::Critical);
      box->setWindowTitle("Error");
      box->setStandardButtons(QMessageBox::Ok);
      break;
    case BoxKind::Warning:
      box->setIcon(QMessageBox::Warning);
      box->setWindowTitle("Warning");
      box->setStandardButtons(QMessageBox::Ok);
      break;
    case BoxKind::Exception:
      box->setIcon(QMessageBox::Critical);
      box->setWindowTitle(ApplicationTitle);
      box->setStandardButtons(QMessageBox::Ok);
      break;
  }
  return box;
}

// Abort is the one button with the reject role, so Qt takes Escape as Abort; Closed stands for a
// result that is neither button.
Reply MessageBoxes::AskYesAbort(const std::string& message) {
  switch (Make(BoxKind::Question, message)->exec()) {
    case QMessageBox::Yes: return Reply::Yes;
    case QMessageBox::Abort: return Reply::Abort;
    default: return Reply::Closed;
  }
}

void MessageBoxes::ShowError(const std::string& message) { Make(BoxKind::Error, message)->exec(); }

void MessageBoxes::ShowWarning(const std::string& message) { Make(BoxKind::Warning, message)->exec(); }

void MessageBoxes::ShowException(const std::string& message) { Make(BoxKind::Exception, message)->exec(); }
