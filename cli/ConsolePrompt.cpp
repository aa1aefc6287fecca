#include "cli/ConsolePrompt.h"

#include <iostream>
#include <string>

Reply ConsolePrompt::AskYesAbort(const std::string& message) {
  errors_ << message << "\n";
  Reply reply = Reply::Yes;
  if (policy_) {
    reply = *policy_;
  } else if (terminal_) {
    errors_ << "[Y]es skips the file, [A]bort ends the build: " << std::flush;
    std::string answer;
    if (!std::getline(*terminal_, answer)) reply = Reply::Closed;
    else if (!answer.empty() && (answer[0] == 'a' || answer[0] == 'A')) reply = Reply::Abort;
  }
  if (reply == Reply::Abort) aborted = true;
  return reply;
}

void ConsolePrompt::ShowError(const std::string& message) { errors_ << "Error: " << message << "\n"; }
