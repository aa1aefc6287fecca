#pragma once
// What a window's progress dialog says while a build reads its banks.

#include <string>

#include "platform/FileNames.h"

inline std::string ProgressText(int bank, int count, const std::string& path) {
  return "Reading bank " + std::to_string(bank) + " of " + std::to_string(count) + "\n" +
         std::string(FileNamePart(path));
}
