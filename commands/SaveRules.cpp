/*
 * Holds the decisions of a save that need no window: the first folder, the type a name or filter
 * stands for, and the wording of errors and notes. The type functions all search SaveTypeNames, so
 * a new type needs its row there, in the order of the filter's pairs.
 */
#include "commands/SaveRules.h"

#include "platform/FileNames.h"
#include "platform/SystemConventions.h"
#include "base/TextCase.h"

#include <algorithm>
#include <iterator>

std::string InitialSaveFolder(const std::optional<std::string>& cakewalkCommand, const std::string& lastFolder,
                              const std::string& documentsFolder) {
  // Only a missing command falls back to the other folders; a command without a separator gives an
  // empty folder instead.
  if (!cakewalkCommand) return lastFolder.empty() ? documentsFolder : lastFolder;
  // On Windows a slash starts the command's switches ("/dde"); only a Linux
  // command names its folders with slashes.
  const char* const separators = PathSeparator == '\\' ? "\\:" : "\\:/";
  // On Windows "C:\cw\cw.exe /dde" is cut after "C:\cw\"; counting the slash there would keep the
  // program's name as part of the folder.
  const std::size_t last = cakewalkCommand->find_last_of(separators);
  return last == std::string::npos ? std::string() : cakewalkCommand->substr(0, last + 1);
}

namespace {

const SaveTypeName& NameOf(SaveType type) {
  for (const SaveTypeName& name : SaveTypeNames)
    if (name.type == type) return name;
  // A value without a row gets the .ins names, so callers always have a valid reference.
  return SaveTypeNames[0];
}

}  // namespace

const char* SaveTypeExtension(SaveType type) { return NameOf(type).extension; }
const char* SaveTypeFormat(SaveType type) { return NameOf(type).format; }

std::optional<SaveType> SaveTypeOfName(std::string_view fileName) {
  // The extension of the name's last part only: a dot in a folder's name is
  // no extension.
  const std::size_t dot = fileName.find_last_of('.');
  // In "c:\my.songs\bank" the last dot has a separator after it, so the name has no extension. A
  // name ending in a dot gives an empty extension, which matches no type.
  if (dot == std::string_view::npos || fileName.find_first_of("\\/", dot) != std::string_view::npos) return std::nullopt;
  const std::string_view extension = fileName.substr(dot + 1);
  for (const SaveTypeName& name : SaveTypeNames)
    if (EqualIgnoringAsciiCase(extension, name.extension)) return name.type;
  return std::nullopt;
}

SaveType SaveTypeOfFilter(int filterIndex, const std::string& fileName) {
  // The name wins over the filter: "x.idf" under filter 3 saves as MusE, while "x.txt" there saves
  // as REAPER.
  if (const std::optional<SaveType> named = SaveTypeOfName(fileName)) return *named;
  constexpr int types = static_cast<int>(std::size(SaveTypeNames));
  if (filterIndex >= 1 && filterIndex <= types) return SaveTypeNames[filterIndex - 1].type;
  return SaveType::Ins;
}

std::string SaveFailureMessage(const std::string& path, const std::string& reason) {
  return "Can't save file " + path + "\nCheck if the disk is full or write-protected\n" + reason;
}

InputFiles BankInputFiles(std::span<const Card> cards) {
  InputFiles inputs;
  for (const Card& card : cards)
    for (const TBankEntry& bank : card.entry.banks) inputs.push_back({bank.path, BankFileKind});
  return inputs;
}

std::string OverInputFileMessage(const std::string& path, const InputFile& input) {
  return "Can't save file " + path + "\n" + OverInputFileReason(input);
}

std::string FileSetNote(const FileSetResult& result, const std::string& mainPath) {
  // Tested first, because a skip can come without a failure and would otherwise give no note.
  if (result.besideSkipped) return mainPath + " is no file: no note-name file is written beside it";
  if (result.failure.empty() && !result.cancelled) return {};
  if (result.written.empty()) return "No file was written; " + mainPath + " is as it was";
  // The first few by name: a save may write thousands.
  constexpr std::size_t Named = 3;
  std::string note = "Written before the save stopped: ";
  // Five written files show as three names and "and 2 more"; with three or fewer the tail is left
  // out.
  for (std::size_t i = 0; i < std::min(Named, result.written.size()); ++i)
    note += (i == 0 ? "" : ", ") + result.written[i];
  if (result.written.size() > Named) note += " and " + std::to_string(result.written.size() - Named) + " more";
  return note + "; " + mainPath + " is as it was";
}
