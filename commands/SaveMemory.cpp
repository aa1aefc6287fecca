/*
 * Keeps the save dialog's last folder and type as key=value lines in a small text file. Reader and
 * writer share the two keys and the format names of SaveTypeNames, so what is written reads back.
 * An empty file name turns both off.
 */
#include "commands/SaveMemory.h"

#include <string_view>

#include "base/RegularFile.h"
#include "platform/FileNames.h"
#include "platform/PathStatus.h"
#include "platform/WholeFile.h"

namespace {

constexpr const char* FolderKey = "folder=";
constexpr const char* TypeKey = "type=";

}  // namespace

std::string SaveMemoryFile(const std::string& userCardsFile) {
  if (userCardsFile.empty()) return {};
  return std::string(PathPart(userCardsFile)) + "save-dialog.ini";
}

SaveMemory ReadSaveMemory(const std::string& file) {
  SaveMemory memory;
  if (file.empty()) return memory;
  const RegularFileBytes read = ReadRegularFile(file, 64 * 1024);
  if (read.failure != FileFailure::None) return memory;
  std::string_view text = read.bytes;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    // The last line may lack a newline. npos + 1 would wrap to 0 and give the same text again, so
    // the loop would never end.
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    if (line.ends_with('\r')) line.remove_suffix(1);
    if (line.starts_with(FolderKey)) memory.folder = line.substr(std::string_view(FolderKey).size());
    // An unknown format name leaves the type as it was; of repeated keys the last valid one wins.
    if (line.starts_with(TypeKey))
      for (const SaveTypeName& name : SaveTypeNames)
        if (line.substr(std::string_view(TypeKey).size()) == name.format) memory.type = name.type;
  }
  return memory;
}

std::string SaveMemoryText(const SaveMemory& memory) {
  std::string text = "; Bankscriber's save dialog: the folder and the file type chosen last\n";
  // A folder that would break its line is not kept.
  if (memory.folder.find_first_of("\r\n") == std::string::npos) text += FolderKey + memory.folder + "\n";
  if (memory.type) text += TypeKey + std::string(SaveTypeFormat(*memory.type)) + "\n";
  return text;
}

void KeepSaveMemory(const std::string& file, const SaveMemory& memory) {
  if (file.empty()) return;
  const std::string folder(PathPart(file));
  // The folder is passed without its final separator, and nothing is written when it cannot be
  // made.
  if (!folder.empty() && !MakeFolders(folder.substr(0, folder.size() - 1)).empty()) return;
  WriteWholeFile(file, SaveMemoryText(memory), {});
}
