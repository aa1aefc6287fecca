#pragma once
// The window's modal messages. The window and the builds it runs talk to a
// MessageLayer; the program gives it real message boxes, the tests a script.

#include <QMessageBox>
#include <memory>
#include <string>

#include "platform/Prompt.h"

// The title of the application, which captions the default handler's box.
inline constexpr const char* ApplicationTitle = "Bankscriber for Win95/98";

class MessageLayer : public Prompt {
 public:
  // A warning box (caption "Warning") with one OK button.
  virtual void ShowWarning(const std::string& message) = 0;
  // The default handler: the message of an exception that no command handled.
  virtual void ShowException(const std::string& message) = 0;
};

enum class BoxKind { Question, Error, Warning, Exception };

class MessageBoxes final : public MessageLayer {
 public:
  Reply AskYesAbort(const std::string& message) override;
  void ShowError(const std::string& message) override;
  void ShowWarning(const std::string& message) override;
  void ShowException(const std::string& message) override;

  // The box each kind of message is shown in.
  static std::unique_ptr<QMessageBox> Make(BoxKind kind, const std::string& message);
};
