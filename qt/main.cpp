// Program start: the main window, then the hidden About box, then the
// message loop until the main window is closed.

#include <QApplication>
#include <cstdio>
#include <string_view>

#include "qt/AbtBox.h"
#include "qt/Application.h"
#include "qt/MachineServices.h"
#include "qt/MainForm.h"
#include "qt/MessageBoxes.h"
#include "qt/SaveFileDialog.h"
#include "ins/ProgramVersion.h"
#include "platform/WholeFile.h"

int main(int argc, char* argv[]) {
  if (argc == 2 && std::string_view(argv[1]) == "--version") {  // without a display, for packagers' tools
    std::fputs("bankscriber " BANKSCRIBER_VERSION "\n", stdout);
    return 0;
  }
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
