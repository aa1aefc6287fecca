// The real dialogs of the user's cards, answered by a timer the way a user
// would: the text dialog, the question before a card goes, and the names
// the open dialog hands back.

#include <deque>
#include <functional>
#include <utility>

#include "Check.h"
#include "Fakes.h"
#include "win32/OlderWindows.h"
#include "win32/SaveFileDialog.h"
#include "win32/UserCardDialogs.h"

namespace {

// Answers each dialog in turn, the one captioned caption by how, once its
// modal loop runs.
struct Answer {
  const char* caption;
  std::function<void(HWND)> how;
};
std::deque<Answer> answers;
UINT_PTR answering = 0;
std::string seenLabel, seenText;

void CALLBACK AnswerDialog(HWND, UINT, UINT_PTR, DWORD) {
  if (answers.empty()) return;
  const HWND dialog = FindWindowA(MAKEINTATOM(32770), answers.front().caption);
  if (!dialog || !IsWindowVisible(dialog)) return;  // not up yet
  const Answer next = std::move(answers.front());
  answers.pop_front();
  if (answers.empty()) KillTimer(nullptr, std::exchange(answering, 0));
  next.how(dialog);
}

void AnswerWith(const char* caption, std::function<void(HWND)> how) {
  answers.push_back({caption, std::move(how)});
  if (!answering) answering = SetTimer(nullptr, 0, 10, AnswerDialog);
}

// Types text into the dialog and presses button.
std::function<void(HWND)> Type(std::string text, int button) {
  return [text = std::move(text), button](HWND dialog) {
    seenLabel = TextOf(GetDlgItem(dialog, idTextLabel));
    seenText = TextOf(GetDlgItem(dialog, idTextEdit));
    SetWindowTextA(GetDlgItem(dialog, idTextEdit), text.c_str());
    SendMessageA(GetDlgItem(dialog, button), BM_CLICK, 0, 0);
  };
}

}  // namespace

TEST_CASE(TheTextDialogAnswersWhatWasTypedOrNothing) {
  Win32UserCardDialogs dialogs;
  AnswerWith("Rename card", Type("Drums [1]", IDOK));
  CHECK(dialogs.AskText("Rename card", "Name of the card:", "Mine") == std::optional<std::string>("Drums [1]"));
  CHECK_EQ(seenLabel, "Name of the card:");
  CHECK_EQ(seenText, "Mine");

  AnswerWith("Bank number", Type("12", IDCANCEL));
  CHECK(!dialogs.AskText("Bank number", "MIDI bank number of C:\\a.sf2:", "0").has_value());
  CHECK_EQ(seenLabel, "MIDI bank number of C:\\a.sf2:");

  // An empty text is an answer: the commands say why it is refused.
  AnswerWith("New card", Type("", IDOK));
  CHECK(dialogs.AskText("New card", "Name of the new card:", "My SoundFonts") == std::optional<std::string>(""));
}

TEST_CASE(TheQuestionBeforeACardGoesIsYesOrNo) {
  Win32UserCardDialogs dialogs;
  for (const int button : {IDYES, IDNO}) {
    std::wstring shown;
    AnswerWith(ConfirmCaption, [button, &shown](HWND box) {
      shown = WideTextOf(GetDlgItem(box, 0xFFFF));
      SendMessageA(GetDlgItem(box, button), BM_CLICK, 0, 0);
    });
    // The card's name is UTF-8 inside, as any text.
    CHECK_EQ(dialogs.Confirm("Remove the card \"Mine \u00e9t\u00e9 \u0417\u0432\u0443\u043a\"?"), button == IDYES);
    CHECK(shown == L"Remove the card \"Mine \u00e9t\u00e9 \u0417\u0432\u0443\u043a\"?");
  }
}

// A folder of its own with two bank files, made the current folder, where
// the open dialog starts; all as it was again once the case is over.
struct FolderWithTwoBanks {
  static constexpr const char* names[] = {"a.sf2", "Kit.sf2"};
  std::string path, before;

  FolderWithTwoBanks() {
    char text[MAX_PATH];
    GetCurrentDirectoryA(sizeof text, text);
    before = text;
    GetTempPathA(sizeof text, text);
    path = std::string(text) + "bankscriber-open-dialog";
    CreateDirectoryA(path.c_str(), nullptr);
    for (const char* name : names)
      CloseHandle(CreateFileA((path + "\\" + name).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr));
    SetCurrentDirectoryA(path.c_str());
  }
  ~FolderWithTwoBanks() {
    SetCurrentDirectoryA(before.c_str());
    for (const char* name : names) DeleteFileA((path + "\\" + name).c_str());
    RemoveDirectoryA(path.c_str());
  }
};

// Types names into the open dialog's file name box and presses Open.
std::function<void(HWND)> ChooseNames(std::string typed) {
  return [typed = std::move(typed)](HWND dialog) {
    for (const int box : {cmb13, edt1}) SetDlgItemTextA(dialog, box, typed.c_str());
    SendMessageA(dialog, WM_COMMAND, IDOK, 0);
  };
}

TEST_CASE(TheOpenDialogHandsBackEveryFileChosenOrSaysWhyNone) {
  const FolderWithTwoBanks banks;
  const std::string& folder = banks.path;
  Win32UserCardDialogs dialogs;
  AnswerWith("Add bank files", ChooseNames("\"a.sf2\" \"Kit.sf2\""));
  CHECK(dialogs.ChooseBankFiles() == std::vector<std::string>({folder + "\\a.sf2", folder + "\\Kit.sf2"}));

  // Names that do not fit the buffer are said to be too many, not taken
  // for a cancel.
  Win32UserCardDialogs cramped(static_cast<DWORD>(folder.size() + 8));
  AnswerWith("Add bank files", ChooseNames("\"a.sf2\" \"Kit.sf2\""));
  AnswerWith("Error", [](HWND box) {
    seenText = TextOf(GetDlgItem(box, 0xFFFF));
    SendMessageA(GetDlgItem(box, IDOK), BM_CLICK, 0, 0);
  });
  seenText.clear();
  CHECK(cramped.ChooseBankFiles().empty());
  CHECK_EQ(seenText, std::string(TooManyFilesText));
  CHECK(answers.empty());
  answers.clear();  // so that no later box is answered for this case
}

TEST_CASE(TheOpenDialogsNamesBecomeFullPaths) {
  const struct {
    std::string buffer;  // as the dialog leaves it, without the final NUL
    std::vector<std::string> files;
  } cases[] = {
      {std::string("C:\\sf2\\a.sf2\0", 13), {"C:\\sf2\\a.sf2"}},
      {std::string("C:\\sf2\0a.sf2\0Kit.SBK\0", 21), {"C:\\sf2\\a.sf2", "C:\\sf2\\Kit.SBK"}},
      {std::string("C:\\\0a.sf2\0b.sf3\0", 16), {"C:\\a.sf2", "C:\\b.sf3"}},
      {std::string("\0", 1), {}},
  };
  for (const auto& c : cases) {
    const std::string buffer = c.buffer + '\0';
    const std::vector<std::string> files = ChosenFiles(buffer.c_str());
    CHECK(files == c.files);
  }
}

namespace {

// The open dialog of Windows 95, 98 and NT 4: it knows only the structure's
// old size and refuses any other with CDERR_STRUCTSIZE.
DWORD refusal = 0;
std::vector<DWORD> sizesShown;
BOOL WINAPI OldOpenDialog(OPENFILENAMEA* dialog) {
  sizesShown.push_back(dialog->lStructSize);
  refusal = dialog->lStructSize == OPENFILENAME_SIZE_VERSION_400A ? 0 : CDERR_STRUCTSIZE;
  return refusal == 0 && GetOpenFileNameA(dialog);
}
DWORD WINAPI OldDialogError() { return refusal ? refusal : CommDlgExtendedError(); }
// Windows 95 and 98 have a stub of the wide dialog.
BOOL WINAPI WideOpenStub(OPENFILENAMEW*) {
  SetLastError(ERROR_CALL_NOT_IMPLEMENTED);
  return FALSE;
}

}  // namespace

TEST_CASE(TheOpenDialogOfOlderWindowsGetsTheOldStructure) {
  const FolderWithTwoBanks banks;
  DialogCalls().open = OldOpenDialog;
  DialogCalls().openW = WideOpenStub;
  DialogCalls().error = OldDialogError;
  sizesShown.clear();
  Win32UserCardDialogs dialogs;
  AnswerWith("Add bank files", ChooseNames("\"a.sf2\" \"Kit.sf2\""));
  const std::vector<std::string> chosen = dialogs.ChooseBankFiles();
  DialogCalls() = FileDialogCalls();
  CHECK(chosen == std::vector<std::string>({banks.path + "\\a.sf2", banks.path + "\\Kit.sf2"}));
  CHECK(sizesShown == std::vector<DWORD>({sizeof(OPENFILENAMEA), OPENFILENAME_SIZE_VERSION_400A}));
  answers.clear();
}

// The save dialog hands back the type picked in its list, and a name typed
// without an extension gets that type's.
TEST_CASE(TheSaveDialogGivesTheTypeChosenAndItsExtension) {
  const FolderWithTwoBanks banks;
  const struct {
    int pick;  // the list's entry, from 0
    const char* typed;
    SaveType type;
    const char* file;
  } cases[] = {
      {1, "cards", SaveType::Midnam, "cards.midnam"},
      {2, "cards", SaveType::Reaper, "cards.reabank"},
      {0, "cards", SaveType::Ins, "cards.ins"},
      {3, "cards", SaveType::Muse, "cards.idf"},
      {4, "cards.reabank", SaveType::Reaper, "cards.reabank"},
  };
  for (const auto& c : cases) {
    TSaveDialogState state;
    state.initialFolder = banks.path + "\\";
    state.type = SaveType::Midnam;
    AnswerWith("Save As", [&c](HWND dialog) {
      SendDlgItemMessageA(dialog, cmb1, CB_SETCURSEL, c.pick, 0);
      SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(cmb1, CBN_SELENDOK), reinterpret_cast<LPARAM>(GetDlgItem(dialog, cmb1)));
      for (const int box : {cmb13, edt1}) SetDlgItemTextA(dialog, box, c.typed);
      SendMessageA(dialog, WM_COMMAND, IDOK, 0);
    });
    SaveFileDialog dialog;
    const std::optional<SaveChoice> chosen = dialog.Execute(state);
    CHECK(chosen.has_value());
    if (!chosen) continue;
    CHECK_EQ(chosen->path, banks.path + "\\" + c.file);
    CHECK(chosen->type == c.type);
  }
  answers.clear();
}
