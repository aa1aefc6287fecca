#include "platform/CodePageText.h"

// Linux programs read UTF-8.
void SpellForCodePageReaders(std::string&) {}
