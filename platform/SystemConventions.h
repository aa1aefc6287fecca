#pragma once
// How the system spells paths and text files.

#include <string_view>

// Between a path's folders: '\\' on Windows, '/' on Linux.
extern const char PathSeparator;

// The line end of the system's own text files: CR LF on Windows, LF on Linux.
extern const std::string_view TextLineEnd;
