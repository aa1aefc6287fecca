#pragma once
// The user's side of the core's messages: a warning question that may skip a
// bad bank file or abort the whole build, an error box with one OK button, and
// the progress of a build, which the user may cancel.
// The window answers with message boxes, the command line with a policy, the
// tests with a script of answers.

#include <string>

enum class Reply { Yes, Abort, Closed };

class Prompt {
 public:
  virtual ~Prompt() = default;
  // A warning box with the buttons Yes and Abort.
  virtual Reply AskYesAbort(const std::string& message) = 0;
  // An error box (caption "Error") with one OK button.
  virtual void ShowError(const std::string& message) = 0;
  // Between the banks of a build: the bank-th of count, from 1, is read next,
  // from path. False ends the build as the answer Abort does.
  virtual bool Progress(int /*bank*/, int /*count*/, const std::string& /*path*/) { return true; }
};
