#pragma once
// A prompt that answers from a script and remembers every message it was shown.

#include <deque>
#include <string>
#include <vector>

#include "platform/Prompt.h"

class ScriptedPrompt : public Prompt {
 public:
  ScriptedPrompt(std::initializer_list<Reply> replies = {}) : replies_(replies) {}

  Reply AskYesAbort(const std::string& message) override {
    questions.push_back(message);
    if (replies_.empty()) return Reply::Yes;
    const Reply reply = replies_.front();
    replies_.pop_front();
    return reply;
  }
  void ShowError(const std::string& message) override { errors.push_back(message); }

  std::vector<std::string> questions;
  std::vector<std::string> errors;

 private:
  std::deque<Reply> replies_;
};
