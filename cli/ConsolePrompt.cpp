#include "cli/ConsolePrompt.h"

#include <string>

#include "platform/StandardStreams.h"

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
  // Without a terminal the question's first line, the problem, is said with
  // the answer given in the user's place, and why.
  if (policy_ || !terminal_) {
    // "Can't open X\nreason\nDo you want ...?" is "Can't open X: reason".
    // A system's reason may end in a full stop, which goes.
    std::string problem = message.substr(0, message.rfind('\n'));
    const bool reason = problem.find('\n') != std::string::npos;
    for (std::size_t line = problem.find('\n'); line != std::string::npos; line = problem.find('\n', line))
      problem.replace(line, 1, ": ");
    if (reason && problem.ends_with('.')) problem.pop_back();
    const Reply reply = policy_.value_or(Reply::Yes);
    const char* const answer = !policy_                 ? "skipped: there is no terminal to ask (--on-error answers)"
                               : reply == Reply::Abort ? "aborted (--on-error abort)"
                                                        : "skipped (--on-error skip)";
    WriteText(errors_, MessagePrefix + problem + "; " + answer + "\n");
    if (reply == Reply::Abort) aborted = true;
    return reply;
  }
  WriteText(errors_, MessagePrefix + message + "\n");
  Reply reply = Reply::Yes;
  {
    WriteText(errors_, "[Y]es skips the file, [A]bort ends the build: ");
    std::fflush(errors_);
    const std::optional<int> answer = AnswerOf(terminal_);
    if (!answer) reply = Reply::Closed;
    else if (*answer == 'a' || *answer == 'A') reply = Reply::Abort;
  }
  if (reply == Reply::Abort) aborted = true;
  return reply;
}

void ConsolePrompt::ShowError(const std::string& message) { WriteText(errors_, MessagePrefix + message + "\n"); }
