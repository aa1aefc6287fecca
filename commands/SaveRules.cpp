#include "commands/SaveRules.h"

#include "platform/FileNames.h"

std::string InitialSaveFolder(const std::optional<std::string>& cakewalkCommand, const std::string& programFolder) {
  if (!cakewalkCommand) return programFolder;
  return std::string(PathPart(*cakewalkCommand));
}

std::string SaveFailureMessage(const std::string& path) {
  return "Can't save file " + path + "\nCheck if the disk is full or write-protected";
}
