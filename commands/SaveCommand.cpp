#include "commands/SaveCommand.h"

#include "platform/WholeFile.h"

void SaveThroughDialog(const std::string& text, TSaveDialogState& state, const MainServices& services,
                       SaveDialogLayer& dialog, MessageLayer& messages) {
  if (state.initialFolder.empty())
    state.initialFolder = InitialSaveFolder(services.cakewalkCommand(), services.programFolder);
  const std::optional<std::string> chosen = dialog.Execute(state);
  if (!chosen) return;
  state.fileName = *chosen;
  // Written whole beside the target and then put in its place, so a failed
  // save never costs the user the file that was there.
  if (!WriteWholeFile(*chosen, text).empty()) messages.ShowWarning(SaveFailureMessage(*chosen));
}
