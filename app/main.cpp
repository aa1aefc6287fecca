// Program start: the main window, then the hidden About box, then the
// message loop until the main window is closed.

#include <QApplication>

#include "app/AbtBox.h"
#include "app/MainForm.h"
#include "app/MessageBoxes.h"
#include "app/ProgramIcon.h"
#include "app/SaveFileDialog.h"

namespace {

MainServices MachineServices() {
  MainServices services;
  services.buildText = BuildDocument;
  services.programFolder = QCoreApplication::applicationDirPath().toStdString() + "/";

  // ---- Card detection plugs in here. ----------------------------------
  // The machine must outlive the window, so both services share it:
  //   std::shared_ptr<Machine> machine = ThisMachine();
  //   services.makeInventory = [machine](Prompt& prompt) { return DetectCards(*machine, prompt); };
  //   services.cakewalkCommand = [machine] { return <registry text of CakewalkCommandKey, default value>; };
  // Until then the machine has no card: the window says so and shows its
  // starting contents, and the Cakewalk key does not open.
  services.makeInventory = [](Prompt&) { return std::make_unique<TAweControl>(); };
  services.cakewalkCommand = []() -> std::optional<std::string> { return std::nullopt; };
  // ----------------------------------------------------------------------
  return services;
}

}  // namespace

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  // The title names the taskbar button on Windows; on Linux the window's
  // caption does, and a display name would be added to every caption.
  QApplication::setApplicationName("bankscriber");
  QGuiApplication::setDesktopFileName("org.bankscriber.Bankscriber");
  QApplication::setWindowIcon(ProgramIcon());

  MessageBoxes messages;
  SaveFileDialog saveDialog;
  TMainForm mainForm(MachineServices(), messages, saveDialog);
  TAboutBox aboutBox;
  mainForm.SetAboutBox(&aboutBox);
  mainForm.show();
  return application.exec();
}
