// Program start: the main window, then the hidden About box, then the
// message loop until the main window is closed.

#include <QApplication>

#include "app/AbtBox.h"
#include "app/Application.h"
#include "app/MachineServices.h"
#include "app/MainForm.h"
#include "app/MessageBoxes.h"
#include "app/SaveFileDialog.h"

int main(int argc, char* argv[]) {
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
