// Program start: --help and --version, else the main window, then the hidden
// About box, then the message loop until the main window is closed.

#include <string>
#include <vector>

#include "commands/WindowOptions.h"

#include "platform/ProgramFolder.h"
#include "win32/AboutBox.h"
#include "win32/MainForm.h"
#include "win32/MessageBoxes.h"
#include "win32/SaveFileDialog.h"

namespace {

// The words of the command line; the window's options hold no blanks.
std::vector<std::string> Arguments(const char* line) {
  std::vector<std::string> words;
  std::string word;
  for (const char* c = line; ; ++c) {
    if (*c == ' ' || *c == '\t' || *c == '\0') {
      if (!word.empty()) words.push_back(std::move(word));
      word.clear();
      if (*c == '\0') return words;
    } else {
      word += *c;
    }
  }
}

using AttachConsoleEntry = BOOL(WINAPI*)(DWORD);

// To the standard output the program was given, else to the console of the
// command that started it (AttachConsole, Windows XP and later, looked up at
// run time), else in a message box.
void Print(const std::string& text) {
  HANDLE out = GetStdHandle(STD_OUTPUT_HANDLE);
  if (out == nullptr || out == INVALID_HANDLE_VALUE) {
    const auto attach = reinterpret_cast<AttachConsoleEntry>(
        reinterpret_cast<void*>(GetProcAddress(GetModuleHandleA("kernel32.dll"), "AttachConsole")));
    if (attach && attach(static_cast<DWORD>(-1)))  // ATTACH_PARENT_PROCESS
      out = CreateFileA("CONOUT$", GENERIC_WRITE, FILE_SHARE_WRITE, nullptr, OPEN_EXISTING, 0, nullptr);
  }
  DWORD written = 0;
  if (out != nullptr && out != INVALID_HANDLE_VALUE &&
      WriteFile(out, text.data(), static_cast<DWORD>(text.size()), &written, nullptr))
    return;
  MessageBoxA(nullptr, text.c_str(), "Bankscriber", MB_OK);
}

}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR commandLine, int show) {
  if (const auto text = WindowOptionsText(Arguments(commandLine ? commandLine : ""))) {
    Print(*text);
    return 0;
  }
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
