// The window stays alive: it appears, drawn, before the cards are detected,
// and a build shows its progress between banks and can be cancelled.

#include <cstdio>
#include <utility>

#include "Check.h"
#include "Fakes.h"
#include "tests/support/Slurp.h"
#include "win32/BuildProgressDialog.h"

namespace {

// Debian's SoundFont, as Wine names the Linux file.
const std::string TimGM = "Z:\\usr\\share\\sounds\\sf2\\TimGM6mb.sf2";

// The progress dialog of the build running now, shown or not.
HWND ProgressDialog() { return FindWindowA(MAKEINTATOM(32770), ApplicationTitle); }

// What the progress dialog showed at one step of a build.
struct Seen {
  bool visible;
  bool windowEnabled;
  HWND owner;
  std::string label;
  int value, maximum;
};

Seen Look(HWND window) {
  const HWND dialog = ProgressDialog();
  if (!dialog) return {false, true, nullptr, "", -1, -1};
  const HWND bar = GetDlgItem(dialog, idProgressBar);
  return {IsWindowVisible(dialog) != FALSE,
          IsWindowEnabled(window) != FALSE,
          GetWindow(dialog, GW_OWNER),
          TextOf(GetDlgItem(dialog, idProgressLabel)),
          static_cast<int>(SendMessageA(bar, PBM_GETPOS, 0, 0)),
          static_cast<int>(SendMessageA(bar, PBM_GETRANGE, FALSE, 0))};
}

const std::vector<TCardEntry> ThreeBanks = {{"SB AWE64 Gold [660]", {{0, TimGM}, {1, "C:\\sf2\\pads.sf2"}}},
                                            {"SB AWE32 MIDI Synth [620]", {{2, "C:\\SB\\SFBANK\\drums.sf2"}}}};

}  // namespace

TEST_CASE(TheWindowIsShownAndDrawnBeforeTheCardsAreDetected) {
  FakeMachine machine;
  machine.cards = DemoCards;
  ScriptedMessages messages;
  ScriptedSaveDialog dialog;
  std::unique_ptr<TMainForm> form;
  bool shownWhenDetected = false;
  MainServices services = machine.Services();
  services.makeInventory = [&, detect = services.makeInventory](Prompt& prompt) {
    // Visible, and nothing of it is waiting to be drawn.
    const HWND window = form->Handle();
    shownWhenDetected = IsWindowVisible(window) && !GetUpdateRect(window, nullptr, FALSE) &&
                        !GetUpdateRect(form->btnBanks, nullptr, FALSE) &&
                        !GetUpdateRect(form->AweTree, nullptr, FALSE);
    return detect(prompt);
  };
  form = std::make_unique<TMainForm>(GetModuleHandleA(nullptr), services, messages, dialog);
  CHECK_EQ(machine.detections, 0);
  ShowWindow(form->Handle(), SW_SHOW);
  SetForegroundWindow(form->Handle());
  CHECK_EQ(machine.detections, 0);
  Pump(*form);
  CHECK_EQ(machine.detections, 1);
  CHECK(shownWhenDetected);
  CHECK_EQ(TreeText(form->AweTree), DemoTree);
  CHECK(messages.shown.empty());

  // Once, however often the window is shown and drawn.
  ShowWindow(form->Handle(), SW_HIDE);
  ShowWindow(form->Handle(), SW_SHOW);
  InvalidateRect(form->Handle(), nullptr, TRUE);
  Pump(*form);
  CHECK_EQ(machine.detections, 1);
}

TEST_CASE(ALongBuildShowsWhichBankItReads) {
  TestForm test(ThreeBanks);
  std::vector<Seen> seen;
  HWND window = nullptr;
  MainServices services = test.machine.Services();
  // Each bank is announced before it is read; the dialog shows it then.
  services.buildText = [&](const CardInventory& cards, Prompt& prompt, NoteNameMode) {
    int bank = 0;
    for (const Card& card : cards.Cards())
      for (const TBankEntry& entry : card.entry.banks) {
        if (!prompt.Progress(++bank, 3, entry.path)) return std::string();
        seen.push_back(Look(window));
      }
    return std::string("text\r\n");
  };
  TMainForm form(GetModuleHandleA(nullptr), services, test.messages, test.dialog);
  window = form.Handle();
  ShowWindow(window, SW_SHOW);
  Pump(form);
  form.SetProgressMoment(0);
  Click(form, form.btnPreview);

  CHECK_EQ(seen.size(), 3u);
  const char* labels[] = {"Reading bank 1 of 3\nTimGM6mb.sf2", "Reading bank 2 of 3\npads.sf2",
                          "Reading bank 3 of 3\ndrums.sf2"};
  for (int i = 0; i < 3 && i < static_cast<int>(seen.size()); ++i) {
    CHECK(seen[i].visible);
    CHECK(!seen[i].windowEnabled);  // the dialog is modal to the window
    CHECK_EQ(seen[i].owner, window);
    CHECK_EQ(seen[i].label, labels[i]);
    CHECK_EQ(seen[i].value, i);
    CHECK_EQ(seen[i].maximum, 3);
  }
  CHECK_EQ(ProgressDialog(), nullptr);  // gone with the build
  CHECK(IsWindowEnabled(window));
  CHECK(ListLines(form.PreviewText) == std::vector<std::string>{"text"});

  // A build quicker than the moment shows nothing.
  seen.clear();
  form.SetProgressMoment(3600 * 1000);
  Click(form, form.rbAuto);
  Click(form, form.btnPreview);
  CHECK_EQ(seen.size(), 3u);
  for (const Seen& step : seen) CHECK(!step.visible && step.windowEnabled);
  CHECK(test.messages.shown.empty());
}

TEST_CASE(CancellingARealBuildEndsItAsAbortDoes) {
  TestForm test({{"SB AWE64 Gold [660]", {{0, TimGM}, {1, TimGM}, {2, TimGM}}}});
  MainServices services = test.machine.Services();
  // Cancel is pressed as the build starts; the dialog handles it between banks.
  int builds = 0;
  services.buildText = [&](const CardInventory& cards, Prompt& prompt, NoteNameMode mode) {
    if (builds++ == 0) PostMessageA(GetDlgItem(ProgressDialog(), IDCANCEL), BM_CLICK, 0, 0);
    return BuildDocument(cards, prompt, mode);
  };
  TMainForm form(GetModuleHandleA(nullptr), services, test.messages, test.dialog);
  ShowWindow(form.Handle(), SW_SHOW);
  Pump(form);
  form.SetProgressMoment(0);
  const HCURSOR before = GetCursor();
  Click(form, form.btnSave);
  CHECK_EQ(builds, 1);
  CHECK_EQ(SendMessageA(form.PreviewText, LB_GETCOUNT, 0, 0), 0);
  CHECK(test.messages.shown.empty());  // the user ended it: nothing to explain
  CHECK(test.dialog.opened.empty());
  CHECK_EQ(GetCursor(), before);
  CHECK(IsWindowEnabled(form.Handle()));

  // As after Abort, the same mode builds again.
  Click(form, form.btnPreview);
  CHECK_EQ(builds, 2);
  CHECK(SendMessageA(form.PreviewText, LB_GETCOUNT, 0, 0) > 100);

  // A build that gives no patch says so, and leaves nothing to save.
  // A negative number is no MIDI bank.
  test.machine.cards = {{"SB AWE64 Gold [660]", {{-1, TimGM}}}};
  Click(form, form.btnBanks);
  Click(form, form.btnSave);
  CHECK_EQ(test.messages.shown.size(), 1u);
  CHECK(test.messages.shown.at(0).kind == BoxKind::Warning);
  CHECK_EQ(test.messages.shown.at(0).text, std::string(NothingToDefineMessage) +
                                               "\nNo patch is named at a bank number above 128 or below 0: bank -1 of SB AWE64 Gold [660]");
  CHECK(test.dialog.opened.empty());
}

namespace {

// The dialog as the save first showed it, and whether Cancel is then pressed.
struct SaveWatch {
  HWND window = nullptr;
  bool cancel = false;
  std::optional<Seen> first;
} watch;

// Sees each message the save's dialog takes from the queue; the first one
// after the dialog is up finds its first file shown.
LRESULT CALLBACK WatchTheSave(int code, WPARAM wParam, LPARAM lParam) {
  if (code >= 0 && !watch.first)
    if (const HWND dialog = ProgressDialog(); dialog && IsWindowVisible(dialog)) {
      watch.first = Look(watch.window);
      if (watch.cancel) PostMessageA(dialog, WM_COMMAND, IDCANCEL, 0);
    }
  return CallNextHookEx(nullptr, code, wParam, lParam);
}

// The save dialog's choice, with a message left in the window's queue for
// the progress dialog to take.
class PostingSaveDialog final : public SaveDialogLayer {
 public:
  std::optional<SaveChoice> Execute(const TSaveDialogState&) override {
    PostMessageA(watch.window, WM_NULL, 0, 0);
    return std::exchange(choice, std::nullopt);
  }
  std::optional<SaveChoice> choice;
};

}  // namespace

// A REAPER save shows the files it writes; Cancel, pressed at the first,
// leaves the old bank file and nothing beside it.
TEST_CASE(AReaperSaveShowsItsFilesAndCancelKeepsTheOldBankFile) {
  char temp[MAX_PATH];
  GetTempPathA(sizeof temp, temp);
  const std::string folder = std::string(temp) + "bankscriber-save-progress\\";
  CreateDirectoryA(folder.c_str(), nullptr);
  const std::string reabank = folder + "out.reabank";
  FakeMachine machine;
  machine.cards = {{"SB AWE64 Gold [660]", {{0, TimGM}}}};
  machine.build = [&](NoteNameMode mode) {
    ScriptedMessages quiet;
    return BuildDocument(CardInventory(machine.cards), quiet, mode);
  };
  ScriptedMessages messages;
  PostingSaveDialog dialog;
  TMainForm form(GetModuleHandleA(nullptr), machine.Services(), messages, dialog);
  watch.window = form.Handle();
  ShowWindow(form.Handle(), SW_SHOW);
  Pump(form);
  Click(form, form.btnPreview);  // built before the dialog shows at once
  form.SetProgressMoment(0);
  const HHOOK hook = SetWindowsHookExA(WH_GETMESSAGE, WatchTheSave, nullptr, GetCurrentThreadId());
  CHECK(hook != nullptr);
  for (const bool cancel : {true, false}) {
    if (FILE* old = std::fopen(reabank.c_str(), "wb")) {
      std::fputs("old bank", old);
      std::fclose(old);
    }
    watch.cancel = cancel;
    watch.first.reset();
    dialog.choice = SaveChoice(reabank, SaveType::Reaper);
    Click(form, form.btnSave);
    CHECK(watch.first && watch.first->visible);
    if (watch.first) CHECK_EQ(watch.first->label, "Writing file 1 of 9\nout - Standard (TimGM6mb).txt");
    CHECK(messages.shown.empty());
    CHECK_EQ(ProgressDialog(), nullptr);
    CHECK(IsWindowEnabled(form.Handle()));
    CHECK_EQ(Slurp(reabank).starts_with("// REAPER bank file"), !cancel);
    int entries = 0;
    WIN32_FIND_DATAA found;
    const HANDLE search = FindFirstFileA((folder + "*").c_str(), &found);
    for (BOOL more = search != INVALID_HANDLE_VALUE; more; more = FindNextFileA(search, &found))
      if (!(found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) {
        ++entries;
        if (!cancel) DeleteFileA((folder + found.cFileName).c_str());
      }
    FindClose(search);
    CHECK_EQ(entries, cancel ? 1 : 9);
  }
  UnhookWindowsHookEx(hook);
  RemoveDirectoryA(folder.c_str());
}
