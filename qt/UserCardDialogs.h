#pragma once
// The small dialogs of the user's own cards. The window asks a
// UserCardDialogs layer; the program gives it real dialogs, the tests a script.

#include <QWidget>
#include <optional>
#include <string>
#include <vector>

class UserCardDialogs {
 public:
  virtual ~UserCardDialogs() = default;
  // The bank files the user chose, as the system names them; none when the
  // dialog was cancelled.
  virtual std::vector<std::string> ChooseBankFiles(QWidget* parent) = 0;
  // The text the user typed, first showing text; nothing when cancelled.
  virtual std::optional<std::string> AskText(QWidget* parent, const std::string& title, const std::string& label,
                                             const std::string& text) = 0;
  // A question with the buttons Yes and No; true for Yes.
  virtual bool Confirm(QWidget* parent, const std::string& question) = 0;
};

class QtUserCardDialogs final : public UserCardDialogs {
 public:
  std::vector<std::string> ChooseBankFiles(QWidget* parent) override;
  std::optional<std::string> AskText(QWidget* parent, const std::string& title, const std::string& label,
                                     const std::string& text) override;
  bool Confirm(QWidget* parent, const std::string& question) override;

 private:
  QString folder_;  // where the file dialog opens again
};

// A file the system names as Qt does, as the core takes it: its bytes.
std::string SystemFileName(const QString& path);
