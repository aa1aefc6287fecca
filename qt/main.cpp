// Program start: --help and --version, else the main window, then the hidden
// About box, then the message loop until the main window is closed.

#include <QApplication>
#include <cstdio>

#include "commands/WindowOptions.h"

#include "qt/AboutBox.h"
#include "qt/Application.h"
#include "qt/MachineServices.h"
#include "qt/MainForm.h"
#include "qt/MessageBoxes.h"
#include "qt/SaveFileDialog.h"
#include "ins/ProgramVersion.h"
#include "platform/WholeFile.h"

int main(int argc, char* argv[]) {
  // Before the application, which would need a display.
  if (const auto text = WindowOptionsText(std::vector<std::string>(argv + 1, argv + argc))) {
    std::fputs(text->c_str(), stdout);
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
