#include "win32/SaveFileDialog.h"

#include <algorithm>

#include "platform/windows/SystemText.h"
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
  if (state.fileName.size() < sizeof setup.fileName && WideText(state.fileName).size() < MAX_PATH)
    state.fileName.copy(setup.fileName, state.fileName.size());
  OPENFILENAMEA& dialog = setup.dialog;
  dialog.hwndOwner = owner;
  dialog.lpstrFilter = setup.filter.c_str();
  dialog.nFilterIndex = SaveFilterIndex(state.type);
  dialog.lpstrFile = setup.fileName;
  dialog.nMaxFile = MAX_PATH;
  dialog.lpstrInitialDir = setup.initialFolder.empty() ? nullptr : setup.initialFolder.c_str();
  // The dialog appends the chosen filter's extension to a name typed without
  // one, and this one under "All Files": the type that a name without a known
  // extension saves.
  dialog.lpstrDefExt = SaveDefaultExt;
  dialog.Flags = OFN_OVERWRITEPROMPT | OFN_HIDEREADONLY | OFN_PATHMUSTEXIST | OFN_ENABLESIZING | OFN_EXPLORER |
                 OFN_NOCHANGEDIR;
}

SaveChoice ChosenInSaveDialog(const SaveDialogSetup& setup) {
  const std::string path(setup.fileName);
  return SaveChoice(path, SaveTypeOfFilter(static_cast<int>(setup.dialog.nFilterIndex), path));
}

std::optional<SaveChoice> SaveFileDialog::Execute(const TSaveDialogState& state) {
  SaveDialogSetup setup;
  SetUpSaveDialog(setup, state, owner_);
  if (!ShowUtf8FileDialog(FileDialogKind::Save, setup.dialog, sizeof setup.fileName)) return std::nullopt;
  return ChosenInSaveDialog(setup);
}
