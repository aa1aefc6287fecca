#pragma once
// Answers the dialogs of the user's own cards from a script and remembers
// what they asked; a question without an answer is No.

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "commands/UserCardActions.h"

class ScriptedCardDialogs final : public UserCardDialogLayer {
 public:
  std::vector<std::string> ChooseBankFiles() override {
    if (files.empty()) return {};
    auto chosen = files.front();
    files.pop_front();
    return chosen;
  }
  std::optional<std::string> AskText(const std::string& title, const std::string&, const std::string& text) override {
    asked.push_back(title + ": " + text);
    if (texts.empty()) return std::nullopt;
    std::string typed = texts.front();
    texts.pop_front();
    return typed;
  }
  bool Confirm(const std::string& question) override {
    asked.push_back(question);
    if (answers.empty()) return false;
    const bool yes = answers.front();
    answers.pop_front();
    return yes;
  }

  std::deque<std::vector<std::string>> files;
  std::deque<std::string> texts;
  std::deque<bool> answers;
  std::vector<std::string> asked;
};
