#pragma once
// The window's modal messages as the system's message boxes.

#include <string>

#include "commands/MessageLayer.h"
#include "win32/WinApi.h"

// Shows a message box whose texts are UTF-8, as all text inside the program:
// MessageBoxW, which every Windows implements (9x shows its code page's
// spelling).
int ShowMessageBox(HWND owner, const std::string& text, const std::string& caption, UINT flags);

// The caption and the message box style of each kind of box.
struct BoxStyle {
  const char* caption;
  UINT flags;
};
BoxStyle StyleOf(BoxKind kind);

class MessageBoxes final : public MessageLayer {
 public:
  // Boxes are owned by the main window once it exists.
  void SetOwner(HWND owner) { owner_ = owner; }

  Reply AskYesAbort(const std::string& message) override;
  void ShowError(const std::string& message) override;
  void ShowWarning(const std::string& message) override;
  void ShowException(const std::string& message) override;

 private:
  int Show(BoxKind kind, const std::string& message);

  HWND owner_ = nullptr;
};
