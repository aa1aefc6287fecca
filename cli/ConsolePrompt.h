#pragma once
// Questions and errors on the console: each message goes to standard error,
// then the answer is taken from the policy, the terminal, or skip. C stdio,
// not iostreams: the Windows programs link no file streams.

#include <cstdio>
#include <optional>

#include "platform/Prompt.h"

// What every message of the program starts with.
inline constexpr const char* MessagePrefix = "bankscriber-cli: ";

class ConsolePrompt : public Prompt {
 public:
  // With no policy, asks on input when it is a terminal, else answers Yes.
  ConsolePrompt(std::optional<Reply> policy, std::FILE* terminal, std::FILE* errors)
      : policy_(policy), terminal_(terminal), errors_(errors) {}

  Reply AskYesAbort(const std::string& message) override;
  void ShowError(const std::string& message) override;

  bool aborted = false;

 private:
  std::optional<Reply> policy_;
  std::FILE* terminal_;
  std::FILE* errors_;
};
