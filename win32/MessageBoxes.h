#pragma once
// The window's modal messages as the system's message boxes.

#include <string>

#include "commands/MessageLayer.h"
#include "win32/WinApi.h"


// The caption and the MessageBoxA style of each kind of box.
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
