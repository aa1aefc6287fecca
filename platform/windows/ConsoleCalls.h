#pragma once
// The console calls that text for the user goes through on Windows, in one
// table that tests replace: WriteConsoleW is looked up at run time, as 9x
// has only its stub.

#include "base/windows/WindowsHeader.h"

struct ConsoleCalls {
  decltype(&GetConsoleMode) getMode = GetConsoleMode;
  decltype(&GetConsoleOutputCP) outputCodePage = GetConsoleOutputCP;
  decltype(&WriteConsoleA) writeA = WriteConsoleA;
  decltype(&WriteConsoleW) writeW = reinterpret_cast<decltype(&WriteConsoleW)>(
      reinterpret_cast<void*>(GetProcAddress(GetModuleHandleA("kernel32.dll"), "WriteConsoleW")));
};

// The calls in use: the system's own unless a test replaced some.
ConsoleCalls& TheConsoleCalls();
