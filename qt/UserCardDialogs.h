#pragma once
// The small dialogs of the user's own cards, as Qt's dialogs over the window.

#include <QWidget>
#include <optional>
#include <string>
#include <vector>

#include "commands/UserCardActions.h"

class QtUserCardDialogs final : public UserCardDialogLayer {
 public:
  explicit QtUserCardDialogs(QWidget* parent) : parent_(parent) {}

  std::vector<std::string> ChooseBankFiles() override;
  std::optional<std::string> AskText(const std::string& title, const std::string& label,
                                     const std::string& text) override;
  bool Confirm(const std::string& question) override;

 private:
  QWidget* parent_;
  QString folder_;  // where the file dialog opens again
};

// A file the system names as Qt does, as the core takes it: its bytes.
std::string SystemFileName(const QString& path);
