// Program start: the main window, then the hidden About box, then the
// message loop until the main window is closed.

#include <QApplication>

#include "qt/AbtBox.h"
#include "qt/Application.h"
#include "qt/MachineServices.h"
#include "qt/MainForm.h"
#include "qt/MessageBoxes.h"
#include "qt/SaveFileDialog.h"
#include "platform/WholeFile.h"

int main(int argc, char* argv[]) {
  IgnoreFileSizeSignal();
  QApplication application(argc, argv);
  IdentifyApplication();

  MessageBoxes messages;
  SaveFileDialog saveDialog;
  TMainForm mainForm(MachineServices(), messages, saveDialog);
  TAboutBox aboutBox;
  mainForm.SetAboutBox(&aboutBox);
  mainForm.show();
  return application.exec();
}
