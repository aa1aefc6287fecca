#pragma once
// The window's calls whose structures Windows 95, 98 and NT 4 know in an
// older, shorter form. The full form is tried first; the old one only when
// the system refuses it, so that each Windows gets what it knows. The dialog
// calls go through a table that tests replace.

#include "win32/WinApi.h"

#include <commdlg.h>

struct FileDialogCalls {
  decltype(&GetOpenFileNameA) open = GetOpenFileNameA;
  decltype(&GetSaveFileNameA) save = GetSaveFileNameA;
  decltype(&CommDlgExtendedError) error = CommDlgExtendedError;
};

// The calls in use: the system's own unless a test replaced some.
FileDialogCalls& DialogCalls();

// Shows an open or save dialog (DialogCalls().open or .save): with the
// structure's full size, and again with Windows 95's and NT 4's
// (OPENFILENAME_SIZE_VERSION_400A) when the system answers CDERR_STRUCTSIZE.
BOOL ShowFileDialog(decltype(&GetOpenFileNameA) call, OPENFILENAMEA& dialog);

// Adds a tool to a tool tip control: with the TOOLINFOA size of comctl32
// 4.70 and later, and again with Windows 95's (4.00) when that is refused.
bool AddTool(HWND toolTips, TOOLINFOA tool);

// InitCommonControlsEx where comctl32 has it (4.70 and later), looked up at
// run time; Windows 95's comctl32 registers every class at InitCommonControls.
void InitControlClasses(DWORD classes);
