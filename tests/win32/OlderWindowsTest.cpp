// The window's calls on the common controls of Windows 95 (comctl32 4.00),
// which know only the first, shorter TOOLINFOA.

#include "Check.h"
#include "win32/OlderWindows.h"

namespace {

WNDPROC toolTipsProcedure = nullptr;

// Refuses every tool whose structure is larger than comctl32 4.00's.
LRESULT CALLBACK OldToolTips(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == TTM_ADDTOOLA && reinterpret_cast<const TOOLINFOA*>(lParam)->cbSize > TTTOOLINFOA_V1_SIZE)
    return FALSE;
  return CallWindowProcA(toolTipsProcedure, window, message, wParam, lParam);
}

}  // namespace

TEST_CASE(ToolTipsOfOlderCommonControlsGetTheirTools) {
  InitControlClasses(ICC_BAR_CLASSES);
  const HWND owner =
      CreateWindowExA(0, "STATIC", "owner", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
  const HWND tips = CreateWindowExA(0, TOOLTIPS_CLASSA, nullptr, WS_POPUP, 0, 0, 0, 0, owner, nullptr, nullptr, nullptr);
  CHECK(tips != nullptr);
  toolTipsProcedure = reinterpret_cast<WNDPROC>(
      SetWindowLongPtrA(tips, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(OldToolTips)));
  TOOLINFOA tool = {};
  tool.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
  tool.hwnd = owner;
  tool.uId = reinterpret_cast<UINT_PTR>(owner);
  tool.lpszText = const_cast<char*>("A hint");
  CHECK(AddTool(tips, tool));
  CHECK_EQ(SendMessageA(tips, TTM_GETTOOLCOUNT, 0, 0), 1);
  DestroyWindow(tips);
  DestroyWindow(owner);
}
