#include "base/SystemText.h"

// The system's code page: its bytes from 0x80 up are its letters.
std::size_t ShownCharacterLength(std::string_view /*text*/, std::size_t /*at*/) { return 1; }
