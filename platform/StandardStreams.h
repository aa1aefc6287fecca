#pragma once
// The command line program's standard streams as the system gives them.

// Whether standard input is a user at a terminal, who may be asked questions.
bool InputIsTerminal();

// Standard output takes the text byte for byte, its CR LF line ends as they
// are.
void SetBinaryOutput();
