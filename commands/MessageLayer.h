#pragma once
// The window's modal messages. A window and the builds it runs talk to a
// MessageLayer; the programs give it real message boxes, the tests a script.

#include <exception>
#include <string>

#include "platform/Prompt.h"

// The title of the application, which captions the default handler's box.
inline constexpr const char* ApplicationTitle = "Bankscriber for Win95/98";

// The boxes a window shows: a question (Yes/Abort), an error, a warning, and
// the default handler's box.
enum class BoxKind { Question, Error, Warning, Exception };

class MessageLayer : public Prompt {
 public:
  // A warning box (caption "Warning") with one OK button.
  virtual void ShowWarning(const std::string& message) = 0;
  // The default handler: the message of an exception that no command handled.
  virtual void ShowException(const std::string& message) = 0;
};

// Runs a command as a handler does: what it throws is shown, and the window
// goes on.
template <class Command>
void HandleCommand(MessageLayer& messages, Command&& command) {
  try {
    command();
  } catch (const std::exception& error) {
    messages.ShowException(error.what());
  } catch (...) {
    messages.ShowException("Unknown error");
  }
}
