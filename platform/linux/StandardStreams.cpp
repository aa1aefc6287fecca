#include "platform/StandardStreams.h"

#include <unistd.h>

bool InputIsTerminal() { return isatty(STDIN_FILENO) != 0; }

// Linux writes every byte as it is.
void SetBinaryOutput() {}
