#pragma once
// A name or value from a file, as a message shows it. Settings files and the
// paths they hold come from anywhere: a control character would clear the
// terminal, retitle it or colour it, and a path of megabytes would bury the
// message under itself.

#include <string>
#include <string_view>

// text with every control character escaped (\t, \n, \r, \f, \v, else \xHH),
// and, where the system's text is UTF-8, every byte that is no part of a
// printable character; a text longer than a message can show is cut in its
// middle, "...", with its length in bytes.
std::string MessageText(std::string_view text);
