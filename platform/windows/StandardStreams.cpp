#include "platform/StandardStreams.h"

#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <cstdio>

// The null device counts as a terminal for isatty, so the console is asked
// instead.
bool InputIsTerminal() {
  DWORD mode = 0;
  return GetConsoleMode(GetStdHandle(STD_INPUT_HANDLE), &mode) != 0;
}

void SetBinaryOutput() { _setmode(_fileno(stdout), _O_BINARY); }
