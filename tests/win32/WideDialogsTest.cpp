// The open and save dialogs with names in any language: the wide dialogs
// where the system has them, the ANSI ones of Windows 95/98/ME (their wide
// calls made stubs through the table of dialog calls). Both hand back UTF-8.

#include <deque>
#include <functional>
#include <utility>

#include "Check.h"
#include "Fakes.h"
#include "platform/windows/SystemText.h"
#include "win32/WinApi.h"

#include <dlgs.h>

#include "win32/OlderWindows.h"
#include "win32/SaveFileDialog.h"
#include "win32/UserCardDialogs.h"

namespace {

// Answers the dialog captioned caption once its modal loop shows it.
std::deque<std::pair<const char*, std::function<void(HWND)>>> dialogAnswers;
UINT_PTR dialogTimer = 0;

void CALLBACK AnswerDialog(HWND, UINT, UINT_PTR, DWORD) {
  if (dialogAnswers.empty()) return;
  const HWND dialog = FindWindowA(MAKEINTATOM(32770), dialogAnswers.front().first);
  if (!dialog || !IsWindowVisible(dialog)) return;
  const auto how = std::move(dialogAnswers.front().second);
  dialogAnswers.pop_front();
  if (dialogAnswers.empty()) KillTimer(nullptr, std::exchange(dialogTimer, 0));
  how(dialog);
}

// Types the names into the dialog's file name box, as UTF-16 or as the code
// page's bytes, and presses its OK button.
void Answer(const char* caption, const std::string& typed, bool wide) {
  dialogAnswers.push_back({caption, [typed, wide](HWND dialog) {
                             for (const int box : {cmb13, edt1}) {
                               if (wide) SetDlgItemTextW(dialog, box, WideText(typed).c_str());
                               else SetDlgItemTextA(dialog, box, AnsiText(typed).value_or("?").c_str());
                             }
                             SendMessageA(dialog, WM_COMMAND, IDOK, 0);
                           }});
  if (!dialogTimer) dialogTimer = SetTimer(nullptr, 0, 10, AnswerDialog);
}

// A folder of the name given, under the temporary folder, with the files
// named; UTF-8 throughout, gone again after the case.
struct NamedFolder {
  std::string path;
  std::vector<std::string> files;

  NamedFolder(const std::string& name, std::vector<std::string> names) : files(std::move(names)) {
    wchar_t temporary[MAX_PATH];
    GetTempPathW(MAX_PATH, temporary);
    path = Utf8Text(temporary) + name;
    CreateDirectoryW(WideText(path).c_str(), nullptr);
    for (const std::string& file : files)
      CloseHandle(CreateFileW(WideText(path + "\\" + file).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0,
                              nullptr));
  }
  ~NamedFolder() {
    for (const std::string& file : files) DeleteFileW(WideText(path + "\\" + file).c_str());
    RemoveDirectoryW(WideText(path).c_str());
  }
};

BOOL WINAPI OpenStub(OPENFILENAMEW*) {
  SetLastError(ERROR_CALL_NOT_IMPLEMENTED);
  return FALSE;
}

// Windows 95/98/ME for as long as it lives: the wide dialogs are stubs.
struct NineXDialogs {
  NineXDialogs() { DialogCalls().openW = DialogCalls().saveW = OpenStub; }
  ~NineXDialogs() { DialogCalls() = FileDialogCalls(); }
};

// Both dialogs on one folder: the open dialog starts in it and hands back
// the files typed, the save dialog the name typed, all in UTF-8.
void ChooseAndSaveIn(const std::string& folderName, const std::vector<std::string>& names, bool wide) {
  const NamedFolder folder(folderName, names);
  std::string typed;
  for (const std::string& name : names) typed += "\"" + name + "\" ";
  std::vector<std::string> expected;
  for (const std::string& name : names) expected.push_back(folder.path + "\\" + name);
  // The first time in the current folder, the second in the folder of the
  // files chosen the first time.
  wchar_t before[MAX_PATH];
  GetCurrentDirectoryW(MAX_PATH, before);
  SetCurrentDirectoryW(WideText(folder.path).c_str());
  Win32UserCardDialogs dialogs;
  Answer("Add bank files", typed, wide);
  CHECK(dialogs.ChooseBankFiles() == expected);
  SetCurrentDirectoryW(before);
  Answer("Add bank files", typed, wide);
  CHECK(dialogs.ChooseBankFiles() == expected);

  TSaveDialogState state;
  state.initialFolder = folder.path + "\\";
  Answer("Save As", names.front() + " out.ins", wide);
  const std::optional<SaveChoice> chosen = SaveFileDialog().Execute(state);
  CHECK(chosen.has_value());
  if (chosen) CHECK_EQ(chosen->path, folder.path + "\\" + names.front() + " out.ins");
  dialogAnswers.clear();
}

}  // namespace

TEST_CASE(TheDialogsTakeAndGiveNamesNoWesternCodePageSpells) {
  ChooseAndSaveIn("bankscriber-\u0417\u0432\u0443\u043a\u0438", {"\u97f3\u8272 1.sf2", "Gr\u00f6\u00dfe.sf2"}, true);
}

TEST_CASE(WithoutTheWideDialogsTheCodePagesNamesComeBackAsUtf8) {
  const NineXDialogs nineX;
  ChooseAndSaveIn("bankscriber-Gr\u00f6\u00dfe", {"\u00c9t\u00e9.sf2", "Caf\u00e9.sf2"}, false);
}

namespace {

// The tree's texts as UTF-8, read back through the wide message.
std::vector<std::string> WideTreeTexts(HWND tree) {
  std::vector<std::string> texts;
  for (HTREEITEM root = TreeView_GetRoot(tree); root; root = TreeView_GetNextSibling(tree, root)) {
    for (HTREEITEM item = root; item; item = item == root ? TreeView_GetChild(tree, root)
                                                            : TreeView_GetNextSibling(tree, item)) {
      wchar_t buffer[512] = {};
      TVITEMW node = {};
      node.mask = TVIF_TEXT;
      node.hItem = item;
      node.pszText = buffer;
      node.cchTextMax = 512;
      SendMessageW(tree, TVM_GETITEMW, 0, reinterpret_cast<LPARAM>(&node));
      texts.push_back(Utf8Text(buffer));
    }
  }
  return texts;
}

const std::vector<TCardEntry> WorldCards = {
    {"\u0417\u0432\u0443\u043a \u97f3\u8272", {{0, "C:\\\u0417\u0432\u0443\u043a\\Gr\u00f6\u00dfe.sf2"}}},
};

}  // namespace

TEST_CASE(TheTreeShowsNamesInAnyLanguage) {
  TestForm test(WorldCards);
  TMainForm& form = test.Open();
  CHECK(WideTreeTexts(form.AweTree) == std::vector<std::string>({"\u0417\u0432\u0443\u043a \u97f3\u8272",
                                                                  "000 - C:\\\u0417\u0432\u0443\u043a\\Gr\u00f6\u00dfe.sf2"}));
}

TEST_CASE(WithoutTheWideMessagesTheTreeShowsTheCodePagesLetters) {
  WindowCalls().sendMessage = nullptr;
  TestForm test(WorldCards);
  TMainForm& form = test.Open();
  WindowCalls() = WideWindowCalls();
  CHECK(WideTreeTexts(form.AweTree) ==
        std::vector<std::string>({"???? ??", "000 - C:\\????\\Gr\u00f6\u00dfe.sf2"}));
}
