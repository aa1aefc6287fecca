#pragma once
// The program's arguments after its own name, as UTF-8 like all text inside:
// on Windows from the wide command line where the system has one (NT), else
// main's, which are in the ANSI code page.

#include <string>
#include <vector>

std::vector<std::string> ProgramArguments(int argc, char** argv);
