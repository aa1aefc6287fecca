#include "platform/StandardStreams.h"

#include <unistd.h>

bool InputIsTerminal() { return isatty(STDIN_FILENO) != 0; }

// Linux writes every byte as it is.
void SetBinaryOutput() {}

// Terminals here take UTF-8.
void WriteText(std::FILE* stream, std::string_view text) { std::fwrite(text.data(), 1, text.size(), stream); }
