#include "cli/ConsolePrompt.h"

#include <string>

namespace {

// The first character of the answer's line, the rest of the line read away;
// nothing at the end of input.
std::optional<int> AnswerOf(std::FILE* terminal) {
  const int first = std::fgetc(terminal);
  if (first == EOF) return std::nullopt;
  for (int c = first; c != '\n' && c != EOF;) c = std::fgetc(terminal);
  return first;
}

}  // namespace

Reply ConsolePrompt::AskYesAbort(const std::string& message) {
  std::fprintf(errors_, "%s\n", message.c_str());
  Reply reply = Reply::Yes;
  if (policy_) {
    reply = *policy_;
  } else if (terminal_) {
    std::fputs("[Y]es skips the file, [A]bort ends the build: ", errors_);
    std::fflush(errors_);
    const std::optional<int> answer = AnswerOf(terminal_);
    if (!answer) reply = Reply::Closed;
    else if (*answer == 'a' || *answer == 'A') reply = Reply::Abort;
  }
  if (reply == Reply::Abort) aborted = true;
  return reply;
}

void ConsolePrompt::ShowError(const std::string& message) { std::fprintf(errors_, "Error: %s\n", message.c_str()); }
