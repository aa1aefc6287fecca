#pragma once
// The command line program's standard streams as the system gives them.

#include <cstdio>
#include <string_view>

// Whether standard input is a user at a terminal, who may be asked questions.
bool InputIsTerminal();

// Standard output takes the text byte for byte, its CR LF line ends as they
// are.
void SetBinaryOutput();

// Writes text for the user (UTF-8, as all text inside the program) to a
// standard stream: a file or a pipe takes its bytes, a Windows console
// shows its letters.
void WriteText(std::FILE* stream, std::string_view text);
