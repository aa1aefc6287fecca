#pragma once
// The window's modal messages as Qt message boxes.

#include <QMessageBox>
#include <memory>
#include <string>

#include "commands/MessageLayer.h"


class MessageBoxes final : public MessageLayer {
 public:
  Reply AskYesAbort(const std::string& message) override;
  void ShowError(const std::string& message) override;
  void ShowWarning(const std::string& message) override;
  void ShowException(const std::string& message) override;

  // The box each kind of message is shown in.
  static std::unique_ptr<QMessageBox> Make(BoxKind kind, const std::string& message);
};
