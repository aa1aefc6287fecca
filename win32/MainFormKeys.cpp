// The message loop's part of the main window: the About command of the
// system menus and F1, key preview, Ctrl+C, and the focus rules, each the
// rules of commands/MainKeys.h mapped to the system's keys and controls.

#include <array>
#include <iterator>

#include "win32/MainForm.h"

namespace {

bool Pressed(int key) { return (GetKeyState(key) & 0x8000) != 0; }

bool Shown(HWND control) { return (GetWindowLongA(control, GWL_STYLE) & WS_VISIBLE) != 0; }

bool Chosen(HWND radio) { return SendMessageA(radio, BM_GETCHECK, 0, 0) == BST_CHECKED; }

// The system's virtual keys for the keys the rules name.
constexpr struct {
  WPARAM system;
  MainKey key;
} Keys[] = {{VK_PRIOR, MainKey::PageUp}, {VK_NEXT, MainKey::PageDown}, {VK_HOME, MainKey::Home},
            {VK_END, MainKey::End},      {VK_UP, MainKey::Up},         {VK_DOWN, MainKey::Down},
            {VK_F1, MainKey::F1}};

MainKey KeyOf(WPARAM systemKey) {
  for (const auto& k : Keys)
    if (k.system == systemKey) return k.key;
  return MainKey::Other;
}

WPARAM ScrollCodeOf(PreviewScroll scroll) {
  switch (scroll) {
    case PreviewScroll::PageUp: return SB_PAGEUP;
    case PreviewScroll::PageDown: return SB_PAGEDOWN;
    case PreviewScroll::Top: return SB_TOP;
    case PreviewScroll::Bottom: return SB_BOTTOM;
    case PreviewScroll::LineUp: return SB_LINEUP;
    case PreviewScroll::LineDown: return SB_LINEDOWN;
  }
  return SB_ENDSCROLL;
}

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
  const std::optional<MainControl> control = DesignOf(msg.hwnd);
  if (msg.message == WM_CHAR) {
    // Ctrl+C as typed; the views copy through their menu's shortcut below.
    if (control && MainKeys::CopiesOnCtrlC(*control) && !MainKeys::CarriesCopyMenu(*control) && msg.wParam == 3)
      Handle([this] { presenter_.Copy(); });
    return false;
  }
  if (msg.message != WM_KEYDOWN) return false;
  const WPARAM key = msg.wParam;
  if (KeyOf(key) == MainKeys::AboutKey) {  // anywhere in the window, as the Qt window has it
    ShowAbout();
    return true;
  }
  ScrollPreview(KeyOf(key));
  const bool onButton = control && MainKeys::IsButton(*control);
  const bool onRadio = control && MainDesign::InRadioGroup(*control);
  if (key == VK_TAB && !Pressed(VK_CONTROL) && !Pressed(VK_MENU)) {
    SelectNext(GetFocus(), !Pressed(VK_SHIFT), true);
    return true;
  }
  if ((onButton || onRadio) && key >= VK_LEFT && key <= VK_DOWN) {
    SelectNext(msg.hwnd, key == VK_RIGHT || key == VK_DOWN, false);
    // A radio button reached by the arrows is chosen, as in every dialog.
    const HWND now = GetFocus();
    if ((now == rbDrums || now == rbAuto || now == rbMultilayered) && !Chosen(now)) SendMessageA(now, BM_CLICK, 0, 0);
    return true;
  }
  if (onButton && key == VK_RETURN) {
    SendMessageA(msg.hwnd, BM_CLICK, 0, 0);
    return true;
  }
  // The shortcuts of the tree's popup menu.
  if (control && MainKeys::CarriesCopyMenu(*control) && key == 'C' && Pressed(VK_CONTROL) && !Pressed(VK_MENU)) {
    Handle([this] { presenter_.Copy(); });
    return true;
  }
  if (msg.hwnd == AweTree && !Pressed(VK_MENU) && CardsView->KeyDown(key, Pressed(VK_CONTROL))) return true;
  return false;
}

std::optional<MainControl> TMainForm::DesignOf(HWND control) const {
  if (!control) return std::nullopt;
  for (const ControlDesign& design : MainDesign::Controls)
    if (Control(design.control) == control) return design.control;
  return std::nullopt;
}

void TMainForm::ScrollPreview(MainKey key) {
  const std::optional<PreviewScroll> scroll = MainKeys::ScrollOf(key);
  if (!scroll || !Shown(PreviewText)) return;
  SendMessageA(PreviewText, WM_VSCROLL, ScrollCodeOf(*scroll), 0);
}

void TMainForm::PassFocus(MainControl landed) {
  const auto chosen = [this](MainControl choice) { return Chosen(Control(choice)); };
  const MainControl target = MainKeys::FocusFor(landed, chosen);
  if (target != landed) SetFocus(Control(target));
}

bool TMainForm::IsTabStop(HWND control) const {
  // Of the radio buttons only the chosen one is a stop.
  if (control == rbDrums || control == rbAuto || control == rbMultilayered) return Chosen(control);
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
