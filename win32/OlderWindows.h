#pragma once
// The window's calls whose structures Windows 95, 98 and NT 4 know in an
// older, shorter form. The full form is tried first; the old one only when
// the system refuses it, so that each Windows gets what it knows. The dialog
// calls go through a table that tests replace.

#include "win32/WinApi.h"

#include <commdlg.h>
#include <shellapi.h>

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// A function of comdlg32, which the program imports, or nothing.
template <typename Call>
Call WideDialogCall(const char* name) {
  const HMODULE module = GetModuleHandleA("comdlg32.dll");
  return module ? reinterpret_cast<Call>(reinterpret_cast<void*>(GetProcAddress(module, name))) : nullptr;
}

struct FileDialogCalls {
  decltype(&GetOpenFileNameA) open = GetOpenFileNameA;
  decltype(&GetSaveFileNameA) save = GetSaveFileNameA;
  decltype(&CommDlgExtendedError) error = CommDlgExtendedError;
  // The wide dialogs, looked up at run time: 9x has only stubs of them.
  decltype(&GetOpenFileNameW) openW = WideDialogCall<decltype(&GetOpenFileNameW)>("GetOpenFileNameW");
  decltype(&GetSaveFileNameW) saveW = WideDialogCall<decltype(&GetSaveFileNameW)>("GetSaveFileNameW");
};

// The calls in use: the system's own unless a test replaced some.
FileDialogCalls& DialogCalls();

// Shows an open or save dialog (DialogCalls().open or .save): with the
// structure's full size, and again with Windows 95's and NT 4's
// (OPENFILENAME_SIZE_VERSION_400A) when the system answers CDERR_STRUCTSIZE.
BOOL ShowFileDialog(decltype(&GetOpenFileNameA) call, OPENFILENAMEA& dialog);

enum class FileDialogKind { Open, Save };

// Shows the open or save dialog set up in dialog, whose texts are UTF-8 as
// all text inside the program: the wide dialog where the system has it (NT),
// else the ANSI one, its texts in the code page (a folder the code page
// cannot spell is left to the system to choose). The names chosen come back
// in lpstrFile as UTF-8, in at most room bytes (a list that does not fit is
// cut short there), and nFileOffset counts those bytes.
BOOL ShowUtf8FileDialog(FileDialogKind kind, OPENFILENAMEA& dialog, std::size_t room);

// Adds a tool to a tool tip control: with the TOOLINFOA size of comctl32
// 4.70 and later, and again with Windows 95's (4.00) when that is refused.
bool AddTool(HWND toolTips, TOOLINFOA tool);

// SendMessageW of user32, looked up at run time (9x has only its stub); a
// test takes it away.
struct WideWindowCalls {
  decltype(&SendMessageW) sendMessage = reinterpret_cast<decltype(&SendMessageW)>(
      reinterpret_cast<void*>(GetProcAddress(GetModuleHandleA("user32.dll"), "SendMessageW")));
  decltype(&DragQueryFileW) dragQueryFile = reinterpret_cast<decltype(&DragQueryFileW)>(
      reinterpret_cast<void*>(GetProcAddress(GetModuleHandleA("shell32.dll"), "DragQueryFileW")));
};
WideWindowCalls& WindowCalls();

// Adds a tree item whose text is UTF-8: as UTF-16 (TVM_INSERTITEMW) where the
// system takes it, else in the code page, a letter it lacks shown as "?".
HTREEITEM InsertTreeItem(HWND tree, const TVINSERTSTRUCTA& insert);

// The files dropped, as UTF-8: through DragQueryFileW where the system has
// it, else DragQueryFileA in the code page.
std::vector<std::string> DroppedFiles(HDROP drop);

// UTF-8 text as the window's ANSI controls (message boxes, labels, tool
// tips) show it: in the code page, the closest letter or "?" where it lacks one.
std::string ShownText(std::string_view text);

// InitCommonControlsEx where comctl32 has it (4.70 and later), looked up at
// run time; Windows 95's comctl32 registers every class at InitCommonControls.
void InitControlClasses(DWORD classes);
