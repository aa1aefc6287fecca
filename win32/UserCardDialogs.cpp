#include "win32/UserCardDialogs.h"

#include <cstring>

#include "win32/DialogTemplate.h"
#include "win32/MessageBoxes.h"
#include "win32/OlderWindows.h"

namespace {

// What the text dialog shows and what the user typed.
struct TextAsked {
  const std::string& title;
  const std::string& label;
  std::string text;
};

INT_PTR CALLBACK TextDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  auto* asked = reinterpret_cast<TextAsked*>(GetWindowLongPtrA(dialog, DWLP_USER));
  switch (message) {
    case WM_INITDIALOG:
      asked = reinterpret_cast<TextAsked*>(lParam);
      SetWindowLongPtrA(dialog, DWLP_USER, lParam);
      SetWindowTextA(dialog, asked->title.c_str());
      SetDlgItemTextA(dialog, idTextLabel, asked->label.c_str());
      SetDlgItemTextA(dialog, idTextEdit, asked->text.c_str());
      SetDlgItemTextA(dialog, IDOK, "OK");
      SetDlgItemTextA(dialog, IDCANCEL, "Cancel");
      // The first text is chosen whole, so that typing replaces it.
      SendDlgItemMessageA(dialog, idTextEdit, EM_SETSEL, 0, -1);
      SetFocus(GetDlgItem(dialog, idTextEdit));
      return FALSE;  // the focus is set
    case WM_COMMAND:
      if (LOWORD(wParam) == IDOK) {
        const HWND edit = GetDlgItem(dialog, idTextEdit);
        std::string typed(static_cast<std::size_t>(GetWindowTextLengthA(edit)) + 1, '\0');
        typed.resize(static_cast<std::size_t>(GetWindowTextA(edit, typed.data(), static_cast<int>(typed.size()))));
        asked->text = std::move(typed);
        EndDialog(dialog, IDOK);
        return TRUE;
      }
      if (LOWORD(wParam) == IDCANCEL) {
        EndDialog(dialog, IDCANCEL);
        return TRUE;
      }
      return FALSE;
    default:
      return FALSE;
  }
}

// Where the NUL that ends the dialog's list of names stands.
std::size_t ListEnd(const char* buffer) {
  const char* name = buffer;
  while (*name) name += std::strlen(name) + 1;
  return static_cast<std::size_t>(name - buffer);
}

}  // namespace

std::vector<std::string> ChosenFiles(const char* buffer) {
  std::vector<std::string> files;
  const std::string first = buffer;
  const char* name = buffer + first.size() + 1;
  if (first.empty()) return files;
  if (!*name) return {first};
  // A drive's root already ends in its separator.
  const std::string folder = first.back() == '\\' ? first : first + '\\';
  for (; *name; name += std::strlen(name) + 1) files.push_back(folder + name);
  return files;
}

std::vector<std::string> Win32UserCardDialogs::ChooseBankFiles() {
  // Two NULs more than the dialog may use: a list cut short still ends, and
  // is seen to run past the room.
  std::vector<char> buffer(chosenSize_ + 2, '\0');
  OPENFILENAMEA dialog = {};
  dialog.hwndOwner = owner_;
  dialog.lpstrFilter = "SoundFont banks (*.sf2, *.sbk, *.sf3)\0*.sf2;*.sbk;*.sf3\0All files (*.*)\0*.*\0";
  dialog.nFilterIndex = 1;
  dialog.lpstrFile = buffer.data();
  dialog.nMaxFile = chosenSize_;
  dialog.lpstrInitialDir = folder_.empty() ? nullptr : folder_.c_str();
  dialog.lpstrTitle = "Add bank files";
  dialog.Flags = OFN_ALLOWMULTISELECT | OFN_EXPLORER | OFN_FILEMUSTEXIST | OFN_PATHMUSTEXIST | OFN_HIDEREADONLY |
                 OFN_ENABLESIZING | OFN_NOCHANGEDIR;
  const bool chosen = ShowUtf8FileDialog(FileDialogKind::Open, dialog, chosenSize_);
  // Names that do not fit are said to be too many, never taken for a cancel
  // or for fewer files: Windows' dialog fails with FNERR_BUFFERTOOSMALL,
  // Wine's cuts the list short.
  if (chosen ? ListEnd(buffer.data()) >= chosenSize_ : DialogCalls().error() == FNERR_BUFFERTOOSMALL) {
    const BoxStyle style = StyleOf(BoxKind::Error);
    ShowMessageBox(owner_, TooManyFilesText, style.caption, style.flags);
    return {};
  }
  if (!chosen) return {};
  std::vector<std::string> files = ChosenFiles(buffer.data());
  if (!files.empty()) folder_.assign(files.front(), 0, dialog.nFileOffset);
  return files;
}

std::optional<std::string> Win32UserCardDialogs::AskText(const std::string& title, const std::string& label,
                                                         const std::string& text) {
  DialogTemplate layout(DS_MODALFRAME | DS_CENTER | WS_POPUP | WS_CAPTION | WS_SYSMENU, 200, 66);
  layout.Add(StaticClass, SS_LEFT | SS_NOPREFIX, 7, 7, 186, 18, idTextLabel);
  layout.Add(EditClass, WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL, 7, 27, 186, 12, idTextEdit);
  layout.Add(ButtonClass, WS_TABSTOP | BS_DEFPUSHBUTTON, 89, 46, 50, 14, IDOK);
  layout.Add(ButtonClass, WS_TABSTOP | BS_PUSHBUTTON, 143, 46, 50, 14, IDCANCEL);
  TextAsked asked{title, label, text};
  const INT_PTR answer = DialogBoxIndirectParamA(GetModuleHandleA(nullptr), layout.Get(), owner_, TextDialogProc,
                                                 reinterpret_cast<LPARAM>(&asked));
  if (answer != IDOK) return std::nullopt;
  return asked.text;
}

bool Win32UserCardDialogs::Confirm(const std::string& question) {
  return ShowMessageBox(owner_, question, ConfirmCaption, MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2) == IDYES;
}
