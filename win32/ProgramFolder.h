#pragma once
// The folder that holds the program file, with its final backslash.

#include <string>

std::string ProgramFolder();
