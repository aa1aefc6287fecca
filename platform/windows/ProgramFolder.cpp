#include "platform/ProgramFolder.h"

#define WIN32_LEAN_AND_MEAN
#include <windows.h>

#include <vector>

#include "platform/FileNames.h"

std::string ProgramFolder() {
  // A long path may not fit the first buffer: grow it until the name fits.
  std::vector<char> name(MAX_PATH);
  for (;;) {
    const DWORD length = GetModuleFileNameA(nullptr, name.data(), static_cast<DWORD>(name.size()));
    if (length < name.size()) return std::string(PathPart(std::string_view(name.data(), length)));
    name.resize(name.size() * 2);
  }
}
