#pragma once
// The save dialog as the system's own (GetSaveFileNameW, on 9x GetSaveFileNameA); the tests give the
// window a script of answers instead.

#include <optional>
#include <string>

#include "commands/SaveCommand.h"
#include "win32/WinApi.h"

// The dialog's settings for state: the filter as pairs of NUL-ended texts, the
// file name in a buffer the dialog writes the chosen name into.
struct SaveDialogSetup {
  SaveDialogSetup() = default;
  SaveDialogSetup(const SaveDialogSetup&) = delete;  // the dialog points into it
  SaveDialogSetup& operator=(const SaveDialogSetup&) = delete;

  std::string filter;
  std::string initialFolder;
  // UTF-8 of a name of up to MAX_PATH letters.
  char fileName[3 * MAX_PATH] = {};
  OPENFILENAMEA dialog = {};
};
void SetUpSaveDialog(SaveDialogSetup& setup, const TSaveDialogState& state, HWND owner);
// The name and type a dialog set up so gives once the user has chosen.
SaveChoice ChosenInSaveDialog(const SaveDialogSetup& setup);

// The filter's display text and pattern pairs, "|"-separated, as the dialog
// takes them: each ended by a NUL, the whole by a second one.
std::string DialogFilter(const std::string& filter);

class SaveFileDialog final : public SaveDialogLayer {
 public:
  void SetOwner(HWND owner) { owner_ = owner; }
  std::optional<SaveChoice> Execute(const TSaveDialogState& state) override;

 private:
  HWND owner_ = nullptr;
};
