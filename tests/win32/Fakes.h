#pragma once
// The cards the tests show, and helpers that drive the real window by
// messages and read its controls back.

#include <cstring>
#include <deque>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "win32/MainForm.h"
#include "win32/MessageBoxes.h"
#include "tests/support/ScriptedWindowServices.h"

inline const std::vector<TCardEntry> NoCards;

inline const std::vector<TCardEntry> DemoCards = {
    {"SB AWE64 Gold [660]", {{0, "C:\\sf2\\synthgm.sf2"}, {1, "C:\\sf2\\pads.sf2"}}},
    {"SB AWE32 MIDI Synth [620]", {{1000, "D:\\sf2\\big drums.sf2"}}},
};

// The tree of DemoCards, as TreeText reads it.
inline const char* const DemoTree =
    "+SB AWE64 Gold [660]\n"
    "  000 - C:\\sf2\\synthgm.sf2\n"
    "  001 - C:\\sf2\\pads.sf2\n"
    "+SB AWE32 MIDI Synth [620]\n"
    "  1000 - D:\\sf2\\big drums.sf2\n";

// Hands every queued message to the window's part of the message loop.
inline void Pump(TMainForm& form) {
  MSG msg;
  while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) form.ProcessMessage(msg);
}

// A window over a fake machine, shown, its first Banks command run.
struct TestForm {
  FakeMachine machine;
  ScriptedMessages messages;
  ScriptedSaveDialog dialog;
  std::unique_ptr<TMainForm> form;

  explicit TestForm(std::vector<TCardEntry> cards = DemoCards) { machine.cards = std::move(cards); }
  TMainForm& Open(const std::string& cardsFile = "") {
    MainServices services = machine.Services();
    services.userCardsFile = cardsFile;
    return Open(std::move(services));
  }
  TMainForm& Open(MainServices services) {
    form = std::make_unique<TMainForm>(GetModuleHandleA(nullptr), std::move(services), messages, dialog);
    ShowWindow(form->Handle(), SW_SHOW);
    SetForegroundWindow(form->Handle());
    SetActiveWindow(form->Handle());
    // The window runs the first Banks command once it is shown.
    Pump(*form);
    return *form;
  }
};

inline void Click(TMainForm& form, HWND button) {
  SendMessageA(button, BM_CLICK, 0, 0);
  Pump(form);
}

// A key pressed on the focused control with the given modifiers held.
inline void PressKey(TMainForm& form, WPARAM key, std::vector<int> held = {}) {
  BYTE state[256] = {};
  for (int modifier : held) state[modifier] = 0x80;
  SetKeyboardState(state);
  PostMessageA(GetFocus(), WM_KEYDOWN, key, 1);
  Pump(form);
  BYTE none[256] = {};
  SetKeyboardState(none);
}

inline std::string TextOf(HWND window) {
  char text[512] = {};
  GetWindowTextA(window, text, sizeof text);
  return text;
}

// The text as the window holds it, not in the code page.
inline std::wstring WideTextOf(HWND window) {
  wchar_t text[512] = {};
  GetWindowTextW(window, text, 512);
  return text;
}

inline bool Shown(HWND control) { return (GetWindowLongA(control, GWL_STYLE) & WS_VISIBLE) != 0; }

// A control's place in its parent's client area: left, top, width, height.
inline std::string PlaceOf(HWND control) {
  RECT rect;
  GetWindowRect(control, &rect);
  MapWindowPoints(nullptr, GetParent(control), reinterpret_cast<POINT*>(&rect), 2);
  return std::to_string(rect.left) + "," + std::to_string(rect.top) + " " + std::to_string(rect.right - rect.left) +
         "x" + std::to_string(rect.bottom - rect.top);
}

inline std::string FontOf(HWND control) {
  LOGFONTA font = {};
  GetObjectA(reinterpret_cast<HFONT>(SendMessageA(control, WM_GETFONT, 0, 0)), sizeof font, &font);
  return std::string(font.lfFaceName) + " " + std::to_string(font.lfHeight);
}

// The tree's nodes, depth first, children indented by two blanks; "+" marks
// an expanded node with children.
inline std::string TreeText(HWND tree) {
  std::string text;
  for (HTREEITEM root = TreeView_GetRoot(tree); root; root = TreeView_GetNextSibling(tree, root)) {
    for (HTREEITEM item = root; item; item = item == root ? TreeView_GetChild(tree, root)
                                                            : TreeView_GetNextSibling(tree, item)) {
      char buffer[512] = {};
      TVITEMA node = {};
      node.mask = TVIF_TEXT | TVIF_STATE;
      node.hItem = item;
      node.pszText = buffer;
      node.cchTextMax = sizeof buffer;
      node.stateMask = TVIS_EXPANDED;
      SendMessageA(tree, TVM_GETITEMA, 0, reinterpret_cast<LPARAM>(&node));
      const bool open = item == root && TreeView_GetChild(tree, root) && (node.state & TVIS_EXPANDED);
      text += std::string(item == root ? (open ? "+" : "") : "  ") + buffer + "\n";
    }
  }
  return text;
}

inline std::vector<std::string> ListLines(HWND list) {
  std::vector<std::string> lines;
  const int count = static_cast<int>(SendMessageA(list, LB_GETCOUNT, 0, 0));
  for (int i = 0; i < count; ++i) {
    std::string line(SendMessageA(list, LB_GETTEXTLEN, i, 0), '\0');
    std::vector<char> buffer(line.size() + 1);
    SendMessageA(list, LB_GETTEXT, i, reinterpret_cast<LPARAM>(buffer.data()));
    lines.emplace_back(buffer.data());
  }
  return lines;
}

inline std::string ClipboardText() {
  std::string text;
  if (!OpenClipboard(nullptr)) return "<clipboard not open>";
  if (HANDLE data = GetClipboardData(CF_TEXT)) {
    text = static_cast<const char*>(GlobalLock(data));
    GlobalUnlock(data);
  }
  CloseClipboard();
  return text;
}

inline void SetClipboard(const std::string& text) {
  OpenClipboard(nullptr);
  EmptyClipboard();
  HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, text.size() + 1);
  memcpy(GlobalLock(memory), text.c_str(), text.size() + 1);
  GlobalUnlock(memory);
  SetClipboardData(CF_TEXT, memory);
  CloseClipboard();
}
