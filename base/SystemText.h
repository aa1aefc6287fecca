#pragma once
// Which bytes of a message the system shows as they are, for MessageText.

#include <cstddef>
#include <string_view>

// The length of the character at text[at], a byte from 0x80 up, when a
// message shows it as it is; 0 for a byte that is escaped. On Linux a
// printable UTF-8 character; on Windows every such byte, a letter of the
// system's code page.
std::size_t ShownCharacterLength(std::string_view text, std::size_t at);
