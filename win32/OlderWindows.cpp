/*
 * Lets the rest of the program hand over UTF-8 text on any Windows. The file dialogs, tree items
 * and dropped files each try the wide call first, where there is one, and turn to the ANSI call
 * and the code page when it is missing or does not deliver. The wide calls are reached through two
 * tables that live as long as the program, and a null entry there leads straight to the ANSI path.
 * Structures that grew over time are offered in their newer size first, then in the older one.
 */
#include "win32/OlderWindows.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "platform/CodePageText.h"
#include "platform/windows/SystemText.h"

// Made at the first call and handed out by reference, so a changed entry holds for every later
// dialog.
FileDialogCalls& DialogCalls() {
  static FileDialogCalls calls;
  return calls;
}

BOOL ShowFileDialog(decltype(&GetOpenFileNameA) call, OPENFILENAMEA& dialog) {
  dialog.lStructSize = sizeof dialog;
  if (call(&dialog)) return TRUE;
  // Only a refused structure size earns a second try; a cancelled dialog must not open again.
  if (DialogCalls().error() != CDERR_STRUCTSIZE) return FALSE;
  dialog.lStructSize = OPENFILENAME_SIZE_VERSION_400A;
  return call(&dialog);
}

// The tool is taken by value, so that changing its size does not touch the caller's structure.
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
  // Without the newer entry point, the InitCommonControls call above has to be enough.
  if (!init) return;
  const INITCOMMONCONTROLSEX wanted = {sizeof wanted, classes};
  init(&wanted);
}

namespace {

// The length of a list of NUL-ended texts ended by one NUL more (a filter,
// the names of a multiple choice), its last NUL left out; one text alone
// ends at its NUL.
template <typename Letter>
std::size_t ListLength(const Letter* list, std::size_t room, bool several) {
  // For several texts, "a", NUL, "b", NUL, NUL gives 4: the count stops at 1, goes on past the NUL
  // because "b" follows, stops at 3, and the NUL after "b" is added at the end. The one left out
  // is supplied by whoever ends the copied string. Neither loop reads at or past room.
  std::size_t length = 0;
  while (length < room && list[length]) ++length;
  if (!several) return length;
  while (length + 1 < room && list[length + 1]) {
    ++length;
    while (length < room && list[length]) ++length;
  }
  return std::min(length + 1, room);
}

bool Several(const OPENFILENAMEA& dialog) { return dialog.Flags & OFN_ALLOWMULTISELECT; }

// Puts the UTF-8 answer into the caller's buffer: cut short where it does not
// fit, so that its end is not found before the room's.
void PutAnswer(OPENFILENAMEA& dialog, const std::string& answer, std::size_t room, std::size_t offset) {
  const std::size_t kept = std::min(answer.size(), room);
  answer.copy(dialog.lpstrFile, kept);
  // Two NULs where there is room, since a list of names needs both; an answer of exactly room
  // bytes gets none.
  if (kept < room) dialog.lpstrFile[kept] = '\0';
  if (kept + 1 < room) dialog.lpstrFile[kept + 1] = '\0';
  dialog.nFileOffset = static_cast<WORD>(std::min<std::size_t>(offset, 0xFFFF));
}

// The wide dialog; nothing when the system has only its stub.
std::optional<BOOL> ShowWide(FileDialogKind kind, OPENFILENAMEA& dialog, std::size_t room) {
  const auto call = kind == FileDialogKind::Open ? DialogCalls().openW : DialogCalls().saveW;
  if (!call) return std::nullopt;
  // The length is passed along because the filter has NULs inside it, at which a plain C string
  // would end.
  const std::wstring filter = dialog.lpstrFilter ? WideText(std::string_view(dialog.lpstrFilter,
                                                      ListLength(dialog.lpstrFilter, 1u << 16, true)))
                                                 : std::wstring();
  const std::wstring folder = dialog.lpstrInitialDir ? WideText(dialog.lpstrInitialDir) : std::wstring();
  const std::wstring title = dialog.lpstrTitle ? WideText(dialog.lpstrTitle) : std::wstring();
  const std::wstring extension = dialog.lpstrDefExt ? WideText(dialog.lpstrDefExt) : std::wstring();
  // Wine's wide dialog writes a multiple choice past nMaxFile (its ANSI one
  // cuts it short): room beyond it keeps the list in the buffer, and a list
  // longer than nMaxFile is handed on as one that does not fit.
  std::vector<wchar_t> file(std::size_t{dialog.nMaxFile} + std::max<std::size_t>(dialog.nMaxFile, 1u << 15) + 2,
                            L'\0');
  const std::wstring named = WideText(dialog.lpstrFile);
  // One place of nMaxFile stays free for the NUL, and an nMaxFile of 0 copies nothing.
  named.copy(file.data(), std::min<std::size_t>(named.size(), dialog.nMaxFile ? dialog.nMaxFile - 1 : 0));
  OPENFILENAMEW wide = {};
  wide.lStructSize = sizeof wide;
  wide.hwndOwner = dialog.hwndOwner;
  wide.lpstrFilter = dialog.lpstrFilter ? filter.c_str() : nullptr;
  wide.nFilterIndex = dialog.nFilterIndex;
  wide.lpstrFile = file.data();
  wide.nMaxFile = dialog.nMaxFile;
  wide.lpstrInitialDir = dialog.lpstrInitialDir ? folder.c_str() : nullptr;
  wide.lpstrTitle = dialog.lpstrTitle ? title.c_str() : nullptr;
  wide.lpstrDefExt = dialog.lpstrDefExt ? extension.c_str() : nullptr;
  wide.Flags = dialog.Flags;
  // A stub leaves the dialog's own error as it was: only the system's tells,
  // read before another call can change it.
  SetLastError(ERROR_SUCCESS);
  BOOL chosen = call(&wide);
  // Nothing, unlike FALSE, tells the caller that no dialog was shown and the ANSI one may still be
  // tried.
  if (!chosen && GetLastError() == ERROR_CALL_NOT_IMPLEMENTED) return std::nullopt;
  if (!chosen && DialogCalls().error() == CDERR_STRUCTSIZE) {
    wide.lStructSize = OPENFILENAME_SIZE_VERSION_400W;
    chosen = call(&wide);
  }
  // Copied back before the result is looked at, so the chosen filter survives a cancelled dialog
  // too.
  dialog.nFilterIndex = wide.nFilterIndex;
  if (!chosen) return FALSE;
  const std::wstring_view answer(file.data(), ListLength(file.data(), file.size(), Several(dialog)));
  // UTF-8 takes at least one byte for each wide character, so such an answer fills the lowered
  // room and leaves no NUL within it.
  if (answer.size() > dialog.nMaxFile) room = std::min<std::size_t>(room, dialog.nMaxFile);
  // The offset of the file name counts wide characters and has to be counted again in bytes: in
  // "C:\é\a.txt" it is 5 wide but 6 in UTF-8, found by converting just the part before the name.
  PutAnswer(dialog, Utf8Text(answer), room, Utf8Text(answer.substr(0, std::min<std::size_t>(wide.nFileOffset,
                                                                                               answer.size())))
                                                .size());
  return TRUE;
}

}  // namespace

BOOL ShowUtf8FileDialog(FileDialogKind kind, OPENFILENAMEA& dialog, std::size_t room) {
  // A cancelled wide dialog also returns here, as the optional then holds FALSE; the user never
  // meets a second dialog after cancelling.
  if (const std::optional<BOOL> chosen = ShowWide(kind, dialog, room)) return *chosen;
  // Windows 95/98/ME: the ANSI dialog, its texts in the code page.
  const std::optional<std::string> folder =
      dialog.lpstrInitialDir ? AnsiText(dialog.lpstrInitialDir) : std::optional<std::string>();
  std::vector<char> file(dialog.nMaxFile + 2, '\0');
  // A name that AnsiText cannot give leaves the field empty, and the dialog still opens.
  if (const std::optional<std::string> named = AnsiText(dialog.lpstrFile))
    named->copy(file.data(), std::min<std::size_t>(named->size(), dialog.nMaxFile ? dialog.nMaxFile - 1 : 0));
  // Works on a copy, because its pointers lead to buffers that end with this function.
  OPENFILENAMEA ansi = dialog;
  ansi.lpstrInitialDir = folder ? folder->c_str() : nullptr;
  ansi.lpstrFile = file.data();
  if (!ShowFileDialog(kind == FileDialogKind::Open ? DialogCalls().open : DialogCalls().save, ansi)) {
    dialog.nFilterIndex = ansi.nFilterIndex;
    return FALSE;
  }
  dialog.nFilterIndex = ansi.nFilterIndex;
  const std::string_view answer(file.data(), ListLength(file.data(), file.size(), Several(dialog)));
  PutAnswer(dialog, Utf8FromAnsi(answer), room,
            Utf8FromAnsi(answer.substr(0, std::min<std::size_t>(ansi.nFileOffset, answer.size()))).size());
  return TRUE;
}

WideWindowCalls& WindowCalls() {
  static WideWindowCalls calls;
  return calls;
}

// The text may be null, in which case both paths pass null on rather than an empty text.
HTREEITEM InsertTreeItem(HWND tree, const TVINSERTSTRUCTA& insert) {
  const std::string_view text = insert.item.pszText ? insert.item.pszText : "";
  if (const auto send = WindowCalls().sendMessage) {
    std::wstring wideText = WideText(text);
    TVINSERTSTRUCTW wide = {};
    // Copied one by one; the fields not named here stay zero on the wide path.
    wide.hParent = insert.hParent;
    wide.hInsertAfter = insert.hInsertAfter;
    wide.item.mask = insert.item.mask;
    wide.item.state = insert.item.state;
    wide.item.stateMask = insert.item.stateMask;
    wide.item.lParam = insert.item.lParam;
    wide.item.pszText = insert.item.pszText ? wideText.data() : nullptr;
    // A null item means that the tree did not take the wide message, so the ANSI one follows.
    if (const auto item = reinterpret_cast<HTREEITEM>(send(tree, TVM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(&wide))))
      return item;
  }
  std::string ansi = AnsiText(text).value_or(std::string());
  // An empty result for a text that is not empty means AnsiText had no answer. The text is then
  // converted with losses, "?" standing for what the code page lacks: the first call measures, the
  // second fills the buffer.
  if (ansi.empty() && !text.empty()) {
    const std::wstring wide = WideText(text);
    const int length = WideCharToMultiByte(CP_ACP, 0, wide.data(), static_cast<int>(wide.size()), nullptr, 0, nullptr,
                                           nullptr);
    ansi.assign(static_cast<std::size_t>(std::max(length, 0)), '\0');
    WideCharToMultiByte(CP_ACP, 0, wide.data(), static_cast<int>(wide.size()), ansi.data(), length, "?", nullptr);
  }
  TVINSERTSTRUCTA narrow = insert;
  narrow.item.pszText = insert.item.pszText ? ansi.data() : nullptr;
  return reinterpret_cast<HTREEITEM>(SendMessageA(tree, TVM_INSERTITEMA, 0, reinterpret_cast<LPARAM>(&narrow)));
}

std::string ShownText(std::string_view text) {
  // Copied first, since the spelling is changed in place.
  std::string shown(text);
  SpellForCodePageReaders(shown);
  return shown;
}

std::vector<std::string> DroppedFiles(HDROP drop) {
  std::vector<std::string> files;
  if (const auto query = WindowCalls().dragQueryFile) {
    // The index 0xFFFFFFFF asks for the number of files instead of a name.
    const UINT count = query(drop, 0xFFFFFFFF, nullptr, 0);
    for (UINT i = 0; i < count; ++i) {
      // The length asked for leaves out the NUL that the call writes: a path of 12 characters gets
      // 13 places, and the resize to the second answer brings it back to 12.
      std::wstring path(query(drop, i, nullptr, 0) + 1, L'\0');
      path.resize(query(drop, i, path.data(), static_cast<UINT>(path.size())));
      files.push_back(Utf8Text(path));
    }
    // A count of 0 from the wide call falls through to the ANSI one.
    if (count > 0) return files;
  }
  const UINT count = DragQueryFileA(drop, 0xFFFFFFFF, nullptr, 0);
  for (UINT i = 0; i < count; ++i) {
    std::string path(DragQueryFileA(drop, i, nullptr, 0) + 1, '\0');
    path.resize(DragQueryFileA(drop, i, path.data(), static_cast<UINT>(path.size())));
    files.push_back(Utf8FromAnsi(path));
  }
  // The drop handle is not released here; that stays with the caller.
  return files;
}
