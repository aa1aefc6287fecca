#pragma once
// Where the running program's file is.

#include <string>

// The folder that holds the program file, with its final separator; empty
// when the system does not tell.
std::string ProgramFolder();
