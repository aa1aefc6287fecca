#include "platform/StandardStreams.h"

#include <fcntl.h>
#include <io.h>

#include <algorithm>
#include <cstdio>

#include "platform/windows/ConsoleCalls.h"
#include "platform/windows/SystemText.h"

namespace {

// Older consoles refuse a write of 64 KB and more at once.
constexpr std::size_t ConsoleChunk = 8192;

// The text in the console's code page, "?" for a letter it lacks.
std::string InCodePage(UINT codePage, const std::wstring& wide) {
  if (wide.empty()) return {};
  const int size = static_cast<int>(wide.size());
  const int length = WideCharToMultiByte(codePage, 0, wide.data(), size, nullptr, 0, nullptr, nullptr);
  std::string text(static_cast<std::size_t>(std::max(length, 0)), '\0');
  if (length > 0) WideCharToMultiByte(codePage, 0, wide.data(), size, text.data(), length, "?", nullptr);
  return text;
}

// Whether the console took all of the text through the wide call, in pieces
// that never part a surrogate pair.
bool WriteWide(HANDLE console, const std::wstring& wide) {
  const ConsoleCalls& calls = TheConsoleCalls();
  if (!calls.writeW) return false;
  for (std::size_t at = 0; at < wide.size();) {
    std::size_t count = std::min(ConsoleChunk, wide.size() - at);
    if (at + count < wide.size() && wide[at + count - 1] >= 0xD800 && wide[at + count - 1] <= 0xDBFF) --count;
    DWORD written = 0;
    if (!calls.writeW(console, wide.data() + at, static_cast<DWORD>(count), &written, nullptr) || written == 0)
      return at > 0;  // what is shown stays shown
    at += written;
  }
  return true;
}

}  // namespace

ConsoleCalls& TheConsoleCalls() {
  static ConsoleCalls calls;
  return calls;
}

// The null device counts as a terminal for isatty, so the console is asked
// instead.
bool InputIsTerminal() {
  DWORD mode = 0;
  return GetConsoleMode(GetStdHandle(STD_INPUT_HANDLE), &mode) != 0;
}

void SetBinaryOutput() { _setmode(_fileno(stdout), _O_BINARY); }

// A console shows UTF-16 (NT) or its own code page (9x, or a console that
// refuses the wide call); a file or a pipe takes the UTF-8 bytes.
void WriteText(std::FILE* stream, std::string_view text) {
  const ConsoleCalls& calls = TheConsoleCalls();
  const auto console = reinterpret_cast<HANDLE>(_get_osfhandle(_fileno(stream)));
  DWORD mode = 0;
  if (console == INVALID_HANDLE_VALUE || !calls.getMode(console, &mode)) {
    std::fwrite(text.data(), 1, text.size(), stream);
    return;
  }
  std::fflush(stream);
  const std::wstring wide = WideText(text);
  if (WriteWide(console, wide)) return;
  const std::string shown = InCodePage(calls.outputCodePage(), wide);
  for (std::size_t at = 0; at < shown.size();) {
    DWORD written = 0;
    const auto count = static_cast<DWORD>(std::min(ConsoleChunk, shown.size() - at));
    if (!calls.writeA(console, shown.data() + at, count, &written, nullptr) || written == 0) return;
    at += written;
  }
}
