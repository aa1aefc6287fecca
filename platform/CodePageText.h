#pragma once
// Text for programs that read the system's code page, as Cakewalk reads its
// instrument definitions. Inside the program text is UTF-8; on Windows each
// UTF-8 letter of the text is spelled in the ANSI code page (its closest
// letter, else "?"), while bytes that are no UTF-8 (the bank files' own
// names) stay as they are. Elsewhere the text stays as it is. The text never
// grows, so it keeps its room.

#include <string>

void SpellForCodePageReaders(std::string& text);
