#pragma once
// What a window's progress dialog says while a build reads its banks, or a
// save writes its files.

#include <string>

#include "platform/FileNames.h"

enum class ProgressKind { Reading, Writing };

inline std::string ProgressText(ProgressKind kind, int item, int count, const std::string& path) {
  return (kind == ProgressKind::Reading ? "Reading bank " : "Writing file ") + std::to_string(item) + " of " +
         std::to_string(count) + "\n" + std::string(FileNamePart(path));
}
