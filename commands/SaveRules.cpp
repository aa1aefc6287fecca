#include "commands/SaveRules.h"

#include "platform/FileNames.h"
#include "platform/Machine.h"

std::string InitialSaveFolder(const std::optional<std::string>& cakewalkCommand, const std::string& programFolder) {
  if (!cakewalkCommand) return programFolder;
  // On Windows a slash starts the command's switches ("/dde"); only a Linux
  // command names its folders with slashes.
  const char* const separators = PathSeparator == '\\' ? "\\:" : "\\:/";
  const std::size_t last = cakewalkCommand->find_last_of(separators);
  return last == std::string::npos ? std::string() : cakewalkCommand->substr(0, last + 1);
}

std::string SaveFailureMessage(const std::string& path, const std::string& reason) {
  return "Can't save file " + path + "\nCheck if the disk is full or write-protected\n" + reason;
}

InputFiles BankInputFiles(std::span<const TCardEntry> cards) {
  InputFiles inputs;
  for (const TCardEntry& card : cards)
    for (const TBankEntry& bank : card.banks) inputs.push_back({bank.path, BankFileKind});
  return inputs;
}

std::string OverInputFileMessage(const std::string& path, const InputFile& input) {
  return "Can't save file " + path + "\n" + OverInputFileReason(input);
}
