#pragma once
// The Windows headers as every file of the window includes them: narrow
// (ANSI) functions, since the core's texts are bytes in the system's code
// page, and no min/max macros.

#ifndef NOMINMAX
#define NOMINMAX
#endif
#undef UNICODE
#undef _UNICODE
#include <windows.h>
#include <commctrl.h>
#include <shellapi.h>
