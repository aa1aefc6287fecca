// The main window as the presenter's view: what each of its steps does to
// the system's controls.

#include "ins/DocumentBuilder.h"
#include "win32/BuildProgressDialog.h"
#include "win32/Clipboard.h"
#include "win32/MainForm.h"
#include "win32/OlderWindows.h"

namespace {

// The hourglass for the length of a build, put back however the build ends.
class WaitCursor {
 public:
  WaitCursor() : previous_(SetCursor(LoadCursor(nullptr, IDC_WAIT))) {}
  ~WaitCursor() { SetCursor(previous_); }
  WaitCursor(const WaitCursor&) = delete;
  WaitCursor& operator=(const WaitCursor&) = delete;

 private:
  HCURSOR previous_;
};

bool Shown(HWND control) { return (GetWindowLongA(control, GWL_STYLE) & WS_VISIBLE) != 0; }

HTREEITEM AddNode(HWND tree, HTREEITEM parent, const std::string& text, UINT mark = 0) {
  TVINSERTSTRUCTA insert = {};
  insert.hParent = parent;
  insert.hInsertAfter = TVI_LAST;
  insert.item.mask = TVIF_TEXT | TVIF_STATE;
  insert.item.pszText = const_cast<char*>(text.c_str());
  insert.item.stateMask = TVIS_STATEIMAGEMASK;
  insert.item.state = INDEXTOSTATEIMAGEMASK(mark);
  return InsertTreeItem(tree, insert);
}

}  // namespace

void TMainForm::ShowBanksView() {
  ShowWindow(PreviewText, SW_HIDE);
  EnableWindow(edFocus, FALSE);
  ShowWindow(AweTree, SW_SHOW);
}

void TMainForm::ShowPreviewView() {
  ShowWindow(AweTree, SW_HIDE);
  ShowWindow(PreviewText, SW_SHOW);
  EnableWindow(edFocus, TRUE);
}

bool TMainForm::TreeShown() const { return Shown(AweTree); }

void TMainForm::DrawTree(const std::vector<TreeCard>& tree, bool expanded) {
  SendMessageA(AweTree, WM_SETREDRAW, FALSE, 0);
  SendMessageA(AweTree, TVM_DELETEITEM, 0, reinterpret_cast<LPARAM>(TVI_ROOT));
  for (const TreeCard& card : tree) {
    // A software synthesizer's card is marked; its tool tip names the file.
    const HTREEITEM root = AddNode(AweTree, TVI_ROOT, card.name, card.source.empty() ? 0 : SynthCardMark);
    for (const std::string& bank : card.banks) AddNode(AweTree, root, bank);
    if (expanded) SendMessageA(AweTree, TVM_EXPAND, TVE_EXPAND, reinterpret_cast<LPARAM>(root));
  }
  SendMessageA(AweTree, WM_SETREDRAW, TRUE, 0);
  InvalidateRect(AweTree, nullptr, TRUE);
}

// Banks that two files of one card define are no reason for a box: the cards
// are marked in the tree, and their tool tips list the banks.
void TMainForm::MarkCollisions(const std::vector<std::vector<std::string>>& warnings) {
  HTREEITEM card = TreeView_GetRoot(AweTree);
  for (std::size_t i = 0; card && i < warnings.size(); ++i, card = TreeView_GetNextSibling(AweTree, card))
    if (!warnings[i].empty()) TreeView_SetItemState(AweTree, card, INDEXTOSTATEIMAGEMASK(CollisionMark), TVIS_STATEIMAGEMASK);
}

// A list box of Windows 95, 98 and ME holds 32,767 items: when it is full,
// its last line gives way to a note that says how much it shows, so that
// nothing is cut short unsaid. The lines themselves are all kept.
void TMainForm::NoteLinesLeftOut(int count) {
  const LRESULT held = SendMessageA(PreviewText, LB_GETCOUNT, 0, 0);
  if (held <= 0) return;
  SendMessageA(PreviewText, LB_DELETESTRING, static_cast<WPARAM>(held - 1), 0);
  const std::string note = "(The preview shows the first " + std::to_string(held - 1) + " of " + std::to_string(count) +
                           " lines: this Windows lists no more. Save and Copy all write every line.)";
  SendMessageA(PreviewText, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(note.c_str()));
}

void TMainForm::ShowLines(const LineList* lines) {
  SendMessageA(PreviewText, WM_SETREDRAW, FALSE, 0);
  SendMessageA(PreviewText, LB_RESETCONTENT, 0, 0);
  const int count = lines ? lines->Count() : 0;
  std::size_t bytes = 0;
  for (int i = 0; i < count; ++i) bytes += (*lines)[i].size() + 1;
  SendMessageA(PreviewText, LB_INITSTORAGE, count, bytes);
  std::string line;  // the list box takes text that ends in a NUL, and copies it
  for (int i = 0; i < count; ++i) {
    line.assign((*lines)[i]);
    if (SendMessageA(PreviewText, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(line.c_str())) < 0) {
      NoteLinesLeftOut(count);
      break;
    }
  }
  SendMessageA(PreviewText, WM_SETREDRAW, TRUE, 0);
  InvalidateRect(PreviewText, nullptr, TRUE);
}

void TMainForm::Focus(MainButton button) {
  switch (button) {
    case MainButton::Banks: SetFocus(btnBanks); break;
    case MainButton::Preview: SetFocus(btnPreview); break;
    case MainButton::Save: SetFocus(btnSave); break;
  }
}

NoteNameMode TMainForm::ChosenMode() const {
  if (SendMessageA(rbDrums, BM_GETCHECK, 0, 0) == BST_CHECKED) return NoteNameMode::DrumBanks;
  if (SendMessageA(rbAuto, BM_GETCHECK, 0, 0) == BST_CHECKED) return NoteNameMode::AutoDrums;
  return NoteNameMode::Multilayered;
}

std::unique_ptr<Prompt> TMainForm::BusyScope(ProgressKind kind) {
  return std::make_unique<BusyPrompt<WaitCursor, BuildProgressDialog>>(hwnd_, messages_, progressMoment_, kind);
}

void TMainForm::PutOnClipboard(const std::string& text) { SetClipboardText(hwnd_, text); }

void TMainForm::ShowCaption(const std::string& caption) { SetWindowTextA(hwnd_, caption.c_str()); }
