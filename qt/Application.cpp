#include "qt/Application.h"

#include <QApplication>

#include "qt/ProgramIcon.h"

void IdentifyApplication() {
  // The title names the taskbar button on Windows; on Linux the window's
  // caption does, and a display name would be added to every caption.
  QApplication::setApplicationName("bankscriber");
  QGuiApplication::setDesktopFileName("org.bankscriber.Bankscriber");
  QApplication::setWindowIcon(ProgramIcon());
}
