#include "commands/SaveRules.h"

#include "platform/FileIdentity.h"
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

std::optional<std::string> BankFileAt(std::span<const TCardEntry> cards, const std::string& target) {
  const std::optional<FileIdentity> identity = IdentityOf(target);
  if (!identity) return std::nullopt;
  for (const TCardEntry& card : cards)
    for (const TBankEntry& bank : card.banks)
      if (IdentityOf(bank.path) == identity) return bank.path;
  return std::nullopt;
}

std::string OverBankFileReason(const std::string& bankFile) {
  return "It is the bank file " + bankFile + ", which the text is built from";
}

std::string OverBankFileMessage(const std::string& path, const std::string& bankFile) {
  return "Can't save file " + path + "\n" + OverBankFileReason(bankFile);
}
