#include "commands/SaveCommand.h"

#include "platform/WholeFile.h"

void SaveThroughDialog(std::string_view text, std::span<const TCardEntry> cards, TSaveDialogState& state,
                       const MainServices& services, SaveDialogLayer& dialog, MessageLayer& messages) {
  if (state.initialFolder.empty())
    state.initialFolder = InitialSaveFolder(services.cakewalkCommand(), services.programFolder);
  const std::optional<std::string> chosen = dialog.Execute(state);
  if (!chosen) return;
  state.fileName = *chosen;
  if (const std::optional<std::string> bank = BankFileAt(cards, *chosen)) {
    messages.ShowError(OverBankFileMessage(*chosen, *bank));
    return;
  }
  // Written whole beside the target and then put in its place, so a failed
  // save never costs the user the file that was there.
  const std::string failure = WriteWholeFile(*chosen, text);
  if (!failure.empty()) messages.ShowWarning(SaveFailureMessage(*chosen, failure));
}
