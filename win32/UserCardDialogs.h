#pragma once
// The small dialogs of the user's own cards, as the system's: the open
// dialog with several files (GetOpenFileNameA), a dialog with one line of
// text, and a Yes/No box.

#include <optional>
#include <string>
#include <vector>

#include "commands/UserCardActions.h"
#include "win32/WinApi.h"

// The files of the open dialog's buffer: one full name, or with several
// files their folder, then each name, each ended by a NUL, the whole by a
// second NUL.
std::vector<std::string> ChosenFiles(const char* buffer);

// Said when more files are chosen at once than the open dialog can name.
inline constexpr const char* TooManyFilesText =
    "Too many files were chosen at once. Choose fewer, and add the rest in another turn.";
// The caption of the box that asks before a card goes.
inline constexpr const char* ConfirmCaption = "Confirm";
// The controls of the text dialog.
enum TextDialogId : WORD { idTextLabel = 100, idTextEdit };

class Win32UserCardDialogs final : public UserCardDialogLayer {
 public:
  // chosenSize: the characters the open dialog may use to name the chosen
  // files; the default has room for a few hundred at once.
  explicit Win32UserCardDialogs(DWORD chosenSize = 64 * 1024) : chosenSize_(chosenSize) {}
  void SetOwner(HWND owner) { owner_ = owner; }

  std::vector<std::string> ChooseBankFiles() override;
  std::optional<std::string> AskText(const std::string& title, const std::string& label,
                                     const std::string& text) override;
  bool Confirm(const std::string& question) override;

 private:
  DWORD chosenSize_;
  HWND owner_ = nullptr;
  std::string folder_;  // where the open dialog opens again
};
