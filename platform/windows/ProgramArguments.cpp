#include "platform/ProgramArguments.h"

#include "platform/windows/SystemText.h"
#include "platform/windows/WindowsFileCalls.h"

namespace {

using CommandLineCall = LPWSTR(WINAPI*)();
struct StartupInfo {
  int newMode;
};
using WideMainArgumentsCall = int(__cdecl*)(int*, wchar_t***, wchar_t***, int, StartupInfo*);

// The wide arguments, split by the C library as it split main's (its own
// __wgetmainargs, found at run time: shell32 stays unloaded); nothing where
// the system has no wide command line (9x: a stub) or it splits otherwise.
std::optional<std::vector<std::string>> WideArguments(int argc) {
  const auto commandLine = Kernel32Call<CommandLineCall>("GetCommandLineW");
  const auto split = SystemCall<WideMainArgumentsCall>("msvcrt.dll", "__wgetmainargs");
  const wchar_t* line = commandLine ? commandLine() : nullptr;
  if (!split || !line || !*line) return std::nullopt;
  int count = 0;
  wchar_t** words = nullptr;
  wchar_t** environment = nullptr;
  StartupInfo startup{0};
  if (split(&count, &words, &environment, 0, &startup) < 0 || !words || count != argc) return std::nullopt;
  std::vector<std::string> arguments;
  for (int i = 1; i < count; ++i) arguments.push_back(Utf8Text(words[i] ? words[i] : L""));
  return arguments;
}

}  // namespace

std::vector<std::string> ProgramArguments(int argc, char** argv) {
  if (std::optional<std::vector<std::string>> wide = WideArguments(argc)) return std::move(*wide);
  std::vector<std::string> arguments;
  for (int i = 1; i < argc; ++i) arguments.push_back(Utf8FromAnsi(argv[i]));
  return arguments;
}
