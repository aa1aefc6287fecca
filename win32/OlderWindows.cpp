/*
 * Hides from callers which structure sizes and functions the running Windows accepts. File dialogs
 * are retried on one particular error, tools on any refusal, and control classes depend on a
 * function found at run time.
 */
#include "win32/OlderWindows.h"

FileDialogCalls& DialogCalls() {
  static FileDialogCalls calls;
  return calls;
}

BOOL ShowFileDialog(decltype(&GetOpenFileNameA) call, OPENFILENAMEA& dialog) {
  dialog.lStructSize = sizeof dialog;
  if (call(&dialog)) return TRUE;
  // A cancel gives error 0 and returns here, so the user does not get a second dialog.
  if (DialogCalls().error() != CDERR_STRUCTSIZE) return FALSE;
  dialog.lStructSize = OPENFILENAME_SIZE_VERSION_400A;
  return call(&dialog);
}

// The tool is taken by value, so the caller's cbSize stays as it was.
bool AddTool(HWND toolTips, TOOLINFOA tool) {
  tool.cbSize = TTTOOLINFOA_V2_SIZE;
  if (SendMessageA(toolTips, TTM_ADDTOOLA, 0, reinterpret_cast<LPARAM>(&tool))) return true;
  tool.cbSize = TTTOOLINFOA_V1_SIZE;
  return SendMessageA(toolTips, TTM_ADDTOOLA, 0, reinterpret_cast<LPARAM>(&tool)) != 0;
}

void InitControlClasses(DWORD classes) {
  using InitCall = BOOL(WINAPI*)(const INITCOMMONCONTROLSEX*);
  // Imported, so that comctl32 is loaded; on 95 it registers every class.
  InitCommonControls();
  const HMODULE controls = GetModuleHandleA("comctl32.dll");
  const auto init = controls ? reinterpret_cast<InitCall>(
                                   reinterpret_cast<void*>(GetProcAddress(controls, "InitCommonControlsEx")))
                             : nullptr;
  if (!init) return;
  const INITCOMMONCONTROLSEX wanted = {sizeof wanted, classes};
  init(&wanted);
}
