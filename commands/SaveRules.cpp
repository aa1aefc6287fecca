#include "commands/SaveRules.h"

#include "platform/FileNames.h"
#include "platform/Machine.h"
#include "base/TextCase.h"

#include <algorithm>

std::string InitialSaveFolder(const std::optional<std::string>& cakewalkCommand, const std::string& programFolder) {
  if (!cakewalkCommand) return programFolder;
  // On Windows a slash starts the command's switches ("/dde"); only a Linux
  // command names its folders with slashes.
  const char* const separators = PathSeparator == '\\' ? "\\:" : "\\:/";
  const std::size_t last = cakewalkCommand->find_last_of(separators);
  return last == std::string::npos ? std::string() : cakewalkCommand->substr(0, last + 1);
}

const char* SaveTypeExtension(SaveType type) {
  switch (type) {
    case SaveType::Midnam: return "midnam";
    case SaveType::Reaper: return "reabank";
    case SaveType::Muse: return "idf";
    case SaveType::Ins: break;
  }
  return SaveDefaultExt;
}

SaveType SaveTypeOfFilter(int filterIndex, const std::string& fileName) {
  constexpr SaveType types[SaveTypeCount] = {SaveType::Ins, SaveType::Midnam, SaveType::Reaper, SaveType::Muse};
  if (filterIndex >= 1 && filterIndex <= SaveTypeCount) return types[filterIndex - 1];
  const std::size_t dot = fileName.find_last_of('.');
  const std::string_view extension = dot == std::string::npos ? std::string_view() : std::string_view(fileName).substr(dot + 1);
  for (const SaveType type : types)
    if (EqualIgnoringAsciiCase(extension, SaveTypeExtension(type))) return type;
  return SaveType::Ins;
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

std::string FileSetNote(const FileSetResult& result, const std::string& mainPath) {
  if (result.besideSkipped) return mainPath + " is no file: no note-name file is written beside it";
  if (result.failure.empty() && !result.cancelled) return {};
  if (result.written.empty()) return "No file was written; " + mainPath + " is as it was";
  // The first few by name: a save may write thousands.
  constexpr std::size_t Named = 3;
  std::string note = "Written before the save stopped: ";
  for (std::size_t i = 0; i < std::min(Named, result.written.size()); ++i)
    note += (i == 0 ? "" : ", ") + result.written[i];
  if (result.written.size() > Named) note += " and " + std::to_string(result.written.size() - Named) + " more";
  return note + "; " + mainPath + " is as it was";
}
