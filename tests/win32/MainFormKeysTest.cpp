// The main window's keyboard and focus rules: scrolling the preview from
// anywhere, the hidden edit that takes the list's focus, the tab order, the
// group box that hands the focus on, access keys, Ctrl+C, and the About item
// of the system menu.

#include "Check.h"
#include "Fakes.h"
#include "win32/AboutBox.h"

namespace {

std::string ManyLines(NoteNameMode) {
  std::string text;
  for (int i = 0; i < 200; ++i) text += "line " + std::to_string(i) + "\r\n";
  return text;
}

int TopLine(TMainForm& form) { return static_cast<int>(SendMessageA(form.PreviewText, LB_GETTOPINDEX, 0, 0)); }

}  // namespace

TEST_CASE(KeysScrollThePreviewWhereverTheFocusIs) {
  TestForm test;
  test.machine.build = ManyLines;
  TMainForm& form = test.Open();
  Click(form, form.btnPreview);
  // Clicking into the list hands the focus to edFocus at once.
  SetFocus(form.PreviewText);
  CHECK_EQ(GetFocus(), form.edFocus);

  RECT client;
  GetClientRect(form.PreviewText, &client);
  const int page = client.bottom / 13;
  const int bottom = 200 - page;
  const struct {
    WPARAM key;
    int top;
  } presses[] = {
      {VK_DOWN, 1}, {VK_DOWN, 2}, {VK_UP, 1}, {VK_NEXT, 1 + page}, {VK_LEFT, 1 + page}, {VK_RIGHT, 1 + page},
      {VK_PRIOR, 1}, {VK_END, bottom}, {VK_HOME, 0},
  };
  for (const auto& press : presses) {
    PressKey(form, press.key);
    CHECK_EQ(TopLine(form), press.top);
  }
  CHECK_EQ(GetFocus(), form.edFocus);
  // From a button too, with Shift held: the shift state is not looked at.
  SetFocus(form.btnSave);
  PressKey(form, VK_END, {VK_SHIFT});
  CHECK_EQ(TopLine(form), bottom);

  // In the banks view they only do what they do for the focused control.
  Click(form, form.btnBanks);
  PressKey(form, VK_HOME);
  CHECK_EQ(TopLine(form), bottom);
}

TEST_CASE(TabFollowsTheTabOrderAndNeverStopsOnTheList) {
  TestForm test;
  TMainForm& form = test.Open();
  SetFocus(form.btnBanks);
  // The banks view: edFocus is disabled.
  const HWND banksOrder[] = {form.rbDrums, form.btnPreview, form.btnSave, form.AweTree, form.btnBanks};
  for (HWND next : banksOrder) {
    PressKey(form, VK_TAB);
    CHECK_EQ(GetFocus(), next);
  }
  PressKey(form, VK_TAB, {VK_SHIFT});
  CHECK_EQ(GetFocus(), form.AweTree);

  // The preview view: edFocus takes the tree's turn; the chosen radio button
  // is the group's stop.
  Click(form, form.rbMultilayered);
  Click(form, form.btnPreview);
  const HWND previewOrder[] = {form.btnSave, form.edFocus, form.btnBanks, form.rbMultilayered};
  for (HWND next : previewOrder) {
    PressKey(form, VK_TAB);
    CHECK_EQ(GetFocus(), next);
  }
}

TEST_CASE(ArrowsFromAButtonOntoTheGroupBoxReachTheChosenRadioButton) {
  TestForm test;
  TMainForm& form = test.Open();
  Click(form, form.rbAuto);
  SetFocus(form.btnBanks);
  PressKey(form, VK_DOWN);
  CHECK_EQ(GetFocus(), form.rbAuto);
  SetFocus(form.btnPreview);
  PressKey(form, VK_LEFT);
  CHECK_EQ(GetFocus(), form.rbMultilayered);
  // Landing on a radio button by the keyboard chooses it, alone.
  CHECK_EQ(SendMessageA(form.rbMultilayered, BM_GETCHECK, 0, 0), BST_CHECKED);
  CHECK_EQ(SendMessageA(form.rbAuto, BM_GETCHECK, 0, 0), BST_UNCHECKED);
  CHECK(form.ChosenMode() == NoteNameMode::Multilayered);
  // Anywhere else the focus stays where it went.
  SetFocus(form.btnSave);
  PressKey(form, VK_UP);
  CHECK_EQ(GetFocus(), form.btnPreview);
}

TEST_CASE(AccessKeysPressTheirButtonsAndChooseTheirRadioButtons) {
  TestForm test;
  TMainForm& form = test.Open();
  SetFocus(form.btnBanks);
  PostMessageA(GetFocus(), WM_SYSCHAR, 'a', 1 << 29);
  Pump(form);
  CHECK_EQ(SendMessageA(form.rbAuto, BM_GETCHECK, 0, 0), BST_CHECKED);
  CHECK_EQ(SendMessageA(form.rbDrums, BM_GETCHECK, 0, 0), BST_UNCHECKED);
  PostMessageA(GetFocus(), WM_SYSCHAR, 'p', 1 << 29);
  Pump(form);
  CHECK(Shown(form.PreviewText));
  CHECK_EQ(test.machine.builds, 1);
  PostMessageA(GetFocus(), WM_SYSCHAR, 'b', 1 << 29);
  Pump(form);
  CHECK(Shown(form.AweTree));
  CHECK_EQ(test.machine.detections, 2);
  // Enter presses the focused button.
  SetFocus(form.btnPreview);
  PressKey(form, VK_RETURN);
  CHECK(Shown(form.PreviewText));
}

TEST_CASE(CtrlCCopiesTheVisibleViewFromTheButtonsAndTheTree) {
  TestForm test;
  TMainForm& form = test.Open();
  const std::string listing =
      "SB AWE64 Gold [660]\r\n  000 - C:\\sf2\\synthgm.sf2\r\n  001 - C:\\sf2\\pads.sf2\r\n"
      "SB AWE32 MIDI Synth [620]\r\n  1000 - D:\\sf2\\big drums.sf2\r\n";
  const HWND copying[] = {form.btnBanks, form.btnPreview};
  for (HWND button : copying) {
    SetClipboard("untouched");
    PostMessageA(button, WM_CHAR, 3, 1);
    Pump(form);
    CHECK_EQ(ClipboardText(), listing);
  }
  // Not from Save.
  SetClipboard("untouched");
  PostMessageA(form.btnSave, WM_CHAR, 3, 1);
  Pump(form);
  CHECK_EQ(ClipboardText(), "untouched");
  // The tree's menu shortcut.
  SetFocus(form.AweTree);
  PressKey(form, 'C', {VK_CONTROL});
  CHECK_EQ(ClipboardText(), listing);

  // In the preview view the list's lines.
  Click(form, form.btnPreview);
  PostMessageA(form.btnPreview, WM_CHAR, 3, 1);
  Pump(form);
  CHECK_EQ(ClipboardText(), "mode 0\r\n");
  // The popup menu's item.
  SetClipboard("untouched");
  SendMessageA(form.Handle(), WM_COMMAND, idCopyTextItem, 0);
  CHECK_EQ(ClipboardText(), "mode 0\r\n");
}

TEST_CASE(CopyAfterBanksFoundNoCardIsEmptyWhateverTheTreeShows) {
  TestForm test(NoCards);
  TMainForm& form = test.Open();
  SetClipboard("untouched");
  PostMessageA(form.btnBanks, WM_CHAR, 3, 1);
  Pump(form);
  CHECK_EQ(ClipboardText(), "");
}

namespace {

// A window whose posted messages, handled inside whatever loop runs, note
// what the About command left on the screen at that moment.
struct Probe {
  HWND about;
  HWND main;
  bool aboutShown = false;
  bool mainEnabled = true;
};

LRESULT CALLBACK ProbeProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_APP) {
    auto* probe = reinterpret_cast<Probe*>(lParam);
    probe->aboutShown = IsWindowVisible(probe->about);
    probe->mainEnabled = IsWindowEnabled(probe->main);
    return 0;
  }
  return DefWindowProcA(hwnd, message, wParam, lParam);
}

}  // namespace

TEST_CASE(TheSystemMenuItemAndF1ShowTheAboutBoxModally) {
  TestForm test;
  TMainForm& form = test.Open();
  HMENU menu = GetSystemMenu(form.Handle(), FALSE);
  const int count = GetMenuItemCount(menu);
  CHECK_EQ(GetMenuItemID(menu, count - 2), 28673u);
  CHECK(GetMenuState(menu, count - 2, MF_BYPOSITION) & MF_SEPARATOR);
  CHECK_EQ(GetMenuItemID(menu, count - 1), 28674u);
  char text[64] = {};
  GetMenuStringA(menu, count - 1, text, sizeof text, MF_BYPOSITION);
  CHECK_EQ(std::string(text), "&About Bankscriber...");

  TAboutBox about(GetModuleHandleA(nullptr), form.Handle());
  form.SetAboutBox([&about] { about.ShowModal(); });
  WNDCLASSA probeClass = {};
  probeClass.lpfnWndProc = ProbeProc;
  probeClass.lpszClassName = "AboutProbe";
  RegisterClassA(&probeClass);
  HWND probeWindow = CreateWindowExA(0, "AboutProbe", "", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr, nullptr);

  for (const WPARAM item : {WPARAM{28674}, WPARAM{28673}}) {
    Probe probe{about.Handle(), form.Handle()};
    PostMessageA(form.Handle(), WM_SYSCOMMAND, item, 0);
    PostMessageA(probeWindow, WM_APP, 0, reinterpret_cast<LPARAM>(&probe));
    PostMessageA(about.OKButton(), BM_CLICK, 0, 0);
    PostQuitMessage(0);
    RunMessageLoop(form);
    CHECK_EQ(probe.aboutShown, item == 28674);
    CHECK_EQ(probe.mainEnabled, item != 28674);
    CHECK(!IsWindowVisible(about.Handle()));
    CHECK(IsWindowEnabled(form.Handle()));
    CHECK(IsWindow(form.Handle()));
  }
  // Sent rather than posted, the command opens the box all the same.
  Probe sent{about.Handle(), form.Handle()};
  PostMessageA(probeWindow, WM_APP, 0, reinterpret_cast<LPARAM>(&sent));
  PostMessageA(about.OKButton(), BM_CLICK, 0, 0);
  SendMessageA(form.Handle(), WM_SYSCOMMAND, 28674, 0);
  CHECK(sent.aboutShown);
  CHECK(!sent.mainEnabled);
  CHECK(!IsWindowVisible(about.Handle()));
  // F1 on any control of the window opens it too.
  for (HWND control : {form.btnBanks, form.AweTree}) {
    Probe f1{about.Handle(), form.Handle()};
    PostMessageA(control, WM_KEYDOWN, VK_F1, 1);
    PostMessageA(probeWindow, WM_APP, 0, reinterpret_cast<LPARAM>(&f1));
    PostMessageA(about.OKButton(), BM_CLICK, 0, 0);
    PostQuitMessage(0);
    RunMessageLoop(form);
    CHECK(f1.aboutShown);
    CHECK(!f1.mainEnabled);
    CHECK(!IsWindowVisible(about.Handle()));
  }
  DestroyWindow(probeWindow);
}
