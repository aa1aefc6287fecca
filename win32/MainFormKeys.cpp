// The message loop's part of the main window: the About command of the
// system menus and F1, key preview, Ctrl+C, and the focus rules.

#include <array>
#include <iterator>

#include "win32/MainForm.h"

namespace {

bool Pressed(int key) { return (GetKeyState(key) & 0x8000) != 0; }

bool Shown(HWND control) { return (GetWindowLongA(control, GWL_STYLE) & WS_VISIBLE) != 0; }

}  // namespace

int RunMessageLoop(TMainForm& form) {
  MSG msg;
  while (GetMessageA(&msg, nullptr, 0, 0) > 0) form.ProcessMessage(msg);
  return static_cast<int>(msg.wParam);
}

void TMainForm::ProcessMessage(MSG& msg) {
  if (AppMessage(msg)) return;
  if (Belongs(msg.hwnd)) {
    if (KeyPreview(msg)) return;
    // Access keys, and Enter for the focused button.
    if (IsDialogMessageA(hwnd_, &msg)) return;
  }
  TranslateMessage(&msg);
  DispatchMessageA(&msg);
}

bool TMainForm::AppMessage(const MSG& msg) {
  // Whichever window the item was chosen from.
  if (msg.message != WM_SYSCOMMAND || msg.wParam != MainDesign::AboutCommandId) return false;
  ShowAbout();
  return true;
}

void TMainForm::ShowAbout() {
  Handle([this] {
    if (showAbout_) showAbout_();
  });
}

bool TMainForm::KeyPreview(const MSG& msg) {
  if (msg.message == WM_CHAR) {
    if (msg.hwnd == btnBanks || msg.hwnd == btnPreview) btnCtrlCKeyPress(msg.wParam);
    return false;
  }
  if (msg.message != WM_KEYDOWN) return false;
  const WPARAM key = msg.wParam;
  if (key == VK_F1) {  // anywhere in the window, as the Qt window has it
    ShowAbout();
    return true;
  }
  FormKeyDown(key);
  const bool onButton = msg.hwnd == btnBanks || msg.hwnd == btnPreview || msg.hwnd == btnSave;
  const bool onRadio = msg.hwnd == rbDrums || msg.hwnd == rbAuto || msg.hwnd == rbMultilayered;
  if (key == VK_TAB && !Pressed(VK_CONTROL) && !Pressed(VK_MENU)) {
    SelectNext(GetFocus(), !Pressed(VK_SHIFT), true);
    return true;
  }
  if ((onButton || onRadio) && key >= VK_LEFT && key <= VK_DOWN) {
    SelectNext(msg.hwnd, key == VK_RIGHT || key == VK_DOWN, false);
    // A radio button reached by the arrows is chosen, as in every dialog.
    const HWND now = GetFocus();
    if ((now == rbDrums || now == rbAuto || now == rbMultilayered) &&
        SendMessageA(now, BM_GETCHECK, 0, 0) != BST_CHECKED)
      SendMessageA(now, BM_CLICK, 0, 0);
    return true;
  }
  if (onButton && key == VK_RETURN) {
    SendMessageA(msg.hwnd, BM_CLICK, 0, 0);
    return true;
  }
  // The shortcuts of the tree's popup menu.
  if (msg.hwnd == AweTree && key == 'C' && Pressed(VK_CONTROL) && !Pressed(VK_MENU)) {
    Handle([this] { presenter_.Copy(); });
    return true;
  }
  if (msg.hwnd == AweTree && !Pressed(VK_MENU) && CardsView->KeyDown(key, Pressed(VK_CONTROL))) return true;
  return false;
}

void TMainForm::FormKeyDown(WPARAM key) {
  if (!Shown(PreviewText)) return;
  int scroll;
  switch (key) {
    case VK_PRIOR: scroll = SB_PAGEUP; break;
    case VK_NEXT: scroll = SB_PAGEDOWN; break;
    case VK_END: scroll = SB_BOTTOM; break;
    case VK_HOME: scroll = SB_TOP; break;
    case VK_UP: scroll = SB_LINEUP; break;
    case VK_DOWN: scroll = SB_LINEDOWN; break;
    default: return;
  }
  SendMessageA(PreviewText, WM_VSCROLL, scroll, 0);
}

void TMainForm::PreviewTextEnter() { SetFocus(edFocus); }

void TMainForm::buttonsOnExit() {
  // Arrow keys may land on the group box itself; the choice inside it is
  // where the focus belongs.
  if (GetFocus() != RadioGroup) return;
  if (SendMessageA(rbDrums, BM_GETCHECK, 0, 0) == BST_CHECKED)
    SetFocus(rbDrums);
  else if (SendMessageA(rbAuto, BM_GETCHECK, 0, 0) == BST_CHECKED)
    SetFocus(rbAuto);
  else
    SetFocus(rbMultilayered);
}

void TMainForm::btnCtrlCKeyPress(WPARAM character) {
  if (character == 3) Handle([this] { presenter_.Copy(); });
}

bool TMainForm::IsTabStop(HWND control) const {
  // Of the radio buttons only the chosen one is a stop.
  if (control == rbDrums || control == rbAuto || control == rbMultilayered)
    return SendMessageA(control, BM_GETCHECK, 0, 0) == BST_CHECKED;
  return (GetWindowLongA(control, GWL_STYLE) & WS_TABSTOP) != 0;
}

// The next control in the tab order that can take the focus: with Tab only
// the tab stops, with the arrow keys every control, the group box included.
void TMainForm::SelectNext(HWND from, bool forward, bool tabStopsOnly) {
  std::array<HWND, MainDesign::Controls.size()> order;
  for (std::size_t i = 0; i < order.size(); ++i) order[i] = Control(MainDesign::Controls[i].control);
  const int count = static_cast<int>(order.size());
  int at = forward ? -1 : count;
  for (int i = 0; i < count; ++i)
    if (order[i] == from) at = i;
  for (int step = 1; step <= count; ++step) {
    const HWND next = order[((at + (forward ? step : -step)) % count + count) % count];
    if (next == from || !Shown(next) || !IsWindowEnabled(next)) continue;
    if (tabStopsOnly && !IsTabStop(next)) continue;
    SetFocus(next);
    return;
  }
}
