#pragma once
// What the save dialog keeps across runs: the folder and the type chosen
// last, in a small file beside the user's cards file. Losing it costs only
// the convenience, so no failure to read or write it is shown.

#include <optional>
#include <string>

#include "commands/SaveRules.h"

struct SaveMemory {
  std::string folder;  // with its final separator; empty for none
  std::optional<SaveType> type;
};

// The file beside the user's cards file; empty without a cards file.
std::string SaveMemoryFile(const std::string& userCardsFile);
// What the file keeps; nothing of what it does not hold or cannot be read.
SaveMemory ReadSaveMemory(const std::string& file);
// The file's text for this choice.
std::string SaveMemoryText(const SaveMemory& memory);
// Writes the file (and its folder) whole; a failure is let go.
void KeepSaveMemory(const std::string& file, const SaveMemory& memory);
