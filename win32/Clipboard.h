#pragma once
// The clipboard as plain text.

#include <string>

#include "win32/WinApi.h"

// Replaces what the clipboard holds with text (CF_TEXT, ended by a zero
// byte). Throws when the clipboard cannot be had, as another program may
// hold it open.
void SetClipboardText(HWND owner, const std::string& text);
