// The Win32 window's tests: the real window, driven by messages.

#include "Check.h"

int main(int argc, char** argv) { return RunTests(argc, argv); }
