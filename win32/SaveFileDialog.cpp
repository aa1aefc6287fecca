#include "win32/SaveFileDialog.h"

#include <algorithm>

#include "win32/OlderWindows.h"

std::string DialogFilter(const std::string& filter) {
  std::string pairs = filter;
  std::replace(pairs.begin(), pairs.end(), '|', '\0');
  return pairs + '\0' + '\0';
}

void SetUpSaveDialog(SaveDialogSetup& setup, const TSaveDialogState& state, HWND owner) {
  setup.filter = DialogFilter(SaveFilter);
  setup.initialFolder = state.initialFolder;
  // A remembered full name opens its own folder, as the dialog did last time;
  // one too long for the dialog starts afresh.
  if (state.fileName.size() < sizeof setup.fileName) state.fileName.copy(setup.fileName, state.fileName.size());
  OPENFILENAMEA& dialog = setup.dialog;
  dialog.hwndOwner = owner;
  dialog.lpstrFilter = setup.filter.c_str();
  dialog.nFilterIndex = 1;
  dialog.lpstrFile = setup.fileName;
  dialog.nMaxFile = sizeof setup.fileName;
  dialog.lpstrInitialDir = setup.initialFolder.empty() ? nullptr : setup.initialFolder.c_str();
  dialog.lpstrDefExt = SaveDefaultExt;
  dialog.Flags = OFN_OVERWRITEPROMPT | OFN_HIDEREADONLY | OFN_PATHMUSTEXIST | OFN_ENABLESIZING | OFN_EXPLORER |
                 OFN_NOCHANGEDIR;
}

std::optional<std::string> SaveFileDialog::Execute(const TSaveDialogState& state) {
  SaveDialogSetup setup;
  SetUpSaveDialog(setup, state, owner_);
  if (!ShowFileDialog(DialogCalls().save, setup.dialog)) return std::nullopt;
  return std::string(setup.fileName);
}
