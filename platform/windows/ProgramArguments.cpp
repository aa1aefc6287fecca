#include "platform/ProgramArguments.h"

#include "platform/windows/SystemText.h"
#include "platform/windows/WindowsFileCalls.h"

namespace {

using CommandLineCall = LPWSTR(WINAPI*)();
using SplitCall = LPWSTR*(WINAPI*)(LPCWSTR, int*);

// The wide arguments, split as the C library splits main's; nothing where
// the system has no wide command line (9x: a stub) or splits it otherwise.
std::optional<std::vector<std::string>> WideArguments(int argc) {
  const auto commandLine = Kernel32Call<CommandLineCall>("GetCommandLineW");
  const HMODULE shell = LoadLibraryA("shell32.dll");
  const auto split =
      shell ? reinterpret_cast<SplitCall>(reinterpret_cast<void*>(GetProcAddress(shell, "CommandLineToArgvW")))
            : nullptr;
  const wchar_t* line = commandLine ? commandLine() : nullptr;
  if (!split || !line || !*line) return std::nullopt;
  int count = 0;
  wchar_t** words = split(line, &count);
  if (!words) return std::nullopt;
  std::optional<std::vector<std::string>> arguments;
  if (count == argc) {
    arguments.emplace();
    for (int i = 1; i < count; ++i) arguments->push_back(Utf8Text(words[i]));
  }
  LocalFree(words);
  return arguments;
}

}  // namespace

std::vector<std::string> ProgramArguments(int argc, char** argv) {
  if (std::optional<std::vector<std::string>> wide = WideArguments(argc)) return std::move(*wide);
  std::vector<std::string> arguments;
  for (int i = 1; i < argc; ++i) arguments.push_back(Utf8FromAnsi(argv[i]));
  return arguments;
}
