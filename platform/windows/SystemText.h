#pragma once
// Text inside the program is UTF-8; Windows takes and gives it as UTF-16
// (the wide calls of NT) or in the ANSI code page (9x, whose wide calls are
// stubs). The conversions at that edge.

#include "base/windows/WindowsCalls.h"  // windows.h, Utf8Text

#include <optional>
#include <string>
#include <string_view>

// UTF-16 of a UTF-8 text. Bytes that are no UTF-8 are taken as the ANSI code
// page's, as the cards files and settings of earlier versions hold them.
std::wstring WideText(std::string_view text);

// UTF-8 of text in the ANSI code page.
std::string Utf8FromAnsi(std::string_view text);

// The text in the ANSI code page; nothing when the code page cannot spell
// one of its letters (a Cyrillic name on a Western system).
std::optional<std::string> AnsiText(std::string_view text);

// The message for a name that the ANSI code page cannot spell.
std::string UnspelledNameReason();
