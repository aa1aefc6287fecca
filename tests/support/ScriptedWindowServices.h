#pragma once
// Stand-ins for the services and modal dialogs of a window, so that the
// tests of either window drive it without a human: the boxes answered from a
// script, the save dialog, and the machine.

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "commands/MainServices.h"
#include "commands/MessageLayer.h"
#include "commands/SaveCommand.h"

// Records every box the window shows and answers questions from a script.
class ScriptedMessages final : public MessageLayer {
 public:
  struct Shown {
    BoxKind kind;
    std::string text;
  };

  Reply AskYesAbort(const std::string& message) override {
    shown.push_back({BoxKind::Question, message});
    if (answers.empty()) return Reply::Abort;
    const Reply answer = answers.front();
    answers.pop_front();
    return answer;
  }
  void ShowError(const std::string& message) override { shown.push_back({BoxKind::Error, message}); }
  void ShowWarning(const std::string& message) override { shown.push_back({BoxKind::Warning, message}); }
  void ShowException(const std::string& message) override { shown.push_back({BoxKind::Exception, message}); }

  std::vector<Shown> shown;
  std::deque<Reply> answers;
};

// Answers the save dialog with the next file name and type (.ins unless
// given), or cancels when none is left; remembers how the dialog was set
// each time.
class ScriptedSaveDialog final : public SaveDialogLayer {
 public:
  std::optional<SaveChoice> Execute(const TSaveDialogState& state) override {
    opened.push_back(state);
    if (nextFileNames.empty()) return std::nullopt;
    SaveChoice choice = nextFileNames.front();
    nextFileNames.pop_front();
    return choice;
  }

  std::deque<SaveChoice> nextFileNames;
  std::vector<TSaveDialogState> opened;
};

// The machine as the tests set it: the cards detection finds, what a build
// returns, the Cakewalk key.
struct FakeMachine {
  std::vector<TCardEntry> cards;
  std::function<BuiltText(NoteNameMode mode)> build = [](NoteNameMode mode) { return "mode " + std::to_string(static_cast<int>(mode)) + "\r\n"; };
  std::optional<std::string> cakewalkCommand;
  int detections = 0;
  int builds = 0;
  int cakewalkLookups = 0;
  bool detectionFails = false;
  // What a detection that finds nothing says it looked for.
  LookedFor lookedFor = {true,
                         {"Nothing that plays SoundFonts was found. Looked for:",
                          "  AWE32 or AWE64 cards: the card software knows none"}};

  MainServices Services() {
    MainServices services;
    services.makeInventory = [this](Prompt&) {
      ++detections;
      if (detectionFails) throw std::runtime_error("Detection failed");
      return std::make_unique<CardInventory>(cards);
    };
    services.buildText = [this](const CardInventory&, Prompt&, NoteNameMode mode) {
      ++builds;
      return build(mode);
    };
    services.lookedFor = [this] { return lookedFor; };
    services.cakewalkCommand = [this] {
      ++cakewalkLookups;
      return cakewalkCommand;
    };
#ifdef _WIN32
    services.programFolder = "C:\\Program Files\\Bankscriber\\";
    services.documentsFolder = "C:\\My Documents\\";
#else
    services.programFolder = "/opt/bankscriber/bin/";
    services.documentsFolder = "/home/me/Documents/";
#endif
    return services;
  }
};
