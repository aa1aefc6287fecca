// Program start: the main window, then the hidden About box, then the
// message loop until the main window is closed.

#include "platform/ProgramFolder.h"
#include "win32/AboutBox.h"
#include "win32/MainForm.h"
#include "win32/MessageBoxes.h"
#include "win32/SaveFileDialog.h"

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int show) {
  MessageBoxes messages;
  SaveFileDialog saveDialog;
  TMainForm mainForm(instance, MachineServices(ProgramFolder()), messages, saveDialog);
  messages.SetOwner(mainForm.Handle());
  saveDialog.SetOwner(mainForm.Handle());
  TAboutBox aboutBox(instance, mainForm.Handle());
  mainForm.SetAboutBox([&aboutBox] { aboutBox.ShowModal(); });
  ShowWindow(mainForm.Handle(), show);
  return RunMessageLoop(mainForm);
}
