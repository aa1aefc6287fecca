#include "commands/SaveCommand.h"

#include "platform/WholeFile.h"

void SaveThroughDialog(std::string_view text, const TAweControl& cards, TSaveDialogState& state,
                       const MainServices& services, SaveDialogLayer& dialog, MessageLayer& messages) {
  if (state.initialFolder.empty())
    state.initialFolder = InitialSaveFolder(services.cakewalkCommand(), services.programFolder);
  const std::optional<std::string> chosen = dialog.Execute(state);
  if (!chosen) return;
  state.fileName = *chosen;
  const InputFiles inputs = WindowInputFiles(cards, services);
  if (const std::optional<InputFile> input = InputFileAt(inputs, *chosen)) {
    messages.ShowError(OverInputFileMessage(*chosen, *input));
    return;
  }
  // Written whole beside the target and then put in its place, so a failed
  // save never costs the user the file that was there; the inputs are
  // checked again on the file actually written.
  const std::string failure = WriteWholeFile(*chosen, text, inputs);
  if (!failure.empty()) messages.ShowWarning(SaveFailureMessage(*chosen, failure));
}

InputFiles WindowInputFiles(const TAweControl& cards, const MainServices& services) {
  InputFiles inputs = BankInputFiles(cards.Cards());
  for (std::string& settings : cards.SettingsFiles()) inputs.push_back({std::move(settings), SynthSettingsFileKind});
  if (!services.userCardsFile.empty()) inputs.push_back({services.userCardsFile, CardsFileKind});
  if (!services.registryFile.empty()) inputs.push_back({services.registryFile, RegistryFileKind});
  return inputs;
}
