/*
 * Finds the folder of the running program from its module's file name, by the wide call first and
 * by the ANSI call when that gives no name.
 */
#include "platform/ProgramFolder.h"

#include <vector>

#include "platform/FileNames.h"
#include "platform/windows/SystemText.h"
#include "platform/windows/WindowsFileCalls.h"

namespace {

// A long path may not fit the first buffer: it grows until the name fits.
template <typename Letter, typename Call>
std::basic_string<Letter> ModuleFileName(Call call) {
  std::vector<Letter> name(MAX_PATH);
  for (;;) {
    const DWORD length = call(nullptr, name.data(), static_cast<DWORD>(name.size()));
    if (length == 0) return {};
    // A name cut short returns the full buffer size, so only a smaller length is a whole name: 260
    // letters in a buffer of 260 lead to another try with 520.
    if (length < name.size()) return std::basic_string<Letter>(name.data(), length);
    name.resize(name.size() * 2);
  }
}

}  // namespace

std::string ProgramFolder() {
  std::string name;
  if (const auto moduleFileNameW = FileCalls().moduleFileNameW)
    name = Utf8Text(ModuleFileName<wchar_t>(moduleFileNameW));
  if (name.empty()) name = Utf8FromAnsi(ModuleFileName<char>(GetModuleFileNameA));
  return std::string(PathPart(name));
}
