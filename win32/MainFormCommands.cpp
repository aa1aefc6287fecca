// The main window's views and its commands over the shared command layer.

#include "ins/INSfile.h"
#include "win32/BuildProgressDialog.h"
#include "win32/Clipboard.h"
#include "win32/MainForm.h"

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

HTREEITEM AddNode(HWND tree, HTREEITEM parent, const std::string& text) {
  TVINSERTSTRUCTA insert = {};
  insert.hParent = parent;
  insert.hInsertAfter = TVI_LAST;
  insert.item.mask = TVIF_TEXT;
  insert.item.pszText = const_cast<char*>(text.c_str());
  return reinterpret_cast<HTREEITEM>(SendMessageA(tree, TVM_INSERTITEMA, 0, reinterpret_cast<LPARAM>(&insert)));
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

void TMainForm::DrawTree(const std::vector<TreeCard>& tree, bool expanded) {
  SendMessageA(AweTree, WM_SETREDRAW, FALSE, 0);
  SendMessageA(AweTree, TVM_DELETEITEM, 0, reinterpret_cast<LPARAM>(TVI_ROOT));
  for (const TreeCard& card : tree) {
    const HTREEITEM root = AddNode(AweTree, TVI_ROOT, card.name);
    for (const std::string& bank : card.banks) AddNode(AweTree, root, bank);
    if (expanded) SendMessageA(AweTree, TVM_EXPAND, TVE_EXPAND, reinterpret_cast<LPARAM>(root));
  }
  SendMessageA(AweTree, WM_SETREDRAW, TRUE, 0);
  InvalidateRect(AweTree, nullptr, TRUE);
}

void TMainForm::ShowLines() {
  const LineList& lines = commands_.Lines();
  SendMessageA(PreviewText, WM_SETREDRAW, FALSE, 0);
  SendMessageA(PreviewText, LB_RESETCONTENT, 0, 0);
  std::size_t bytes = 0;
  for (int i = 0; i < lines.Count(); ++i) bytes += lines[i].size() + 1;
  SendMessageA(PreviewText, LB_INITSTORAGE, lines.Count(), bytes);
  std::string line;  // the list box takes text that ends in a NUL, and copies it
  for (int i = 0; i < lines.Count(); ++i) {
    line.assign(lines[i]);
    SendMessageA(PreviewText, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(line.c_str()));
  }
  SendMessageA(PreviewText, WM_SETREDRAW, TRUE, 0);
  InvalidateRect(PreviewText, nullptr, TRUE);
}

TNoteNameMode TMainForm::NoteNameMode() const {
  if (SendMessageA(rbDrums, BM_GETCHECK, 0, 0) == BST_CHECKED) return nmDrumBanks;
  if (SendMessageA(rbAuto, BM_GETCHECK, 0, 0) == BST_CHECKED) return nmAutoDrums;
  return nmMultilayered;
}

void TMainForm::btnBanksClick(HWND sender) {
  ShowBanksView();
  if (sender != hwnd_) SetFocus(btnBanks);
  if (userCards_.Banks(services_.makeInventory, messages_) == BanksOutcome::Changed) RedrawTree();
}

void TMainForm::RedrawTree() {
  SendMessageA(PreviewText, LB_RESETCONTENT, 0, 0);
  DrawTree(commands_.Tree(), true);
  CardsView->MarkInventory();
}

void TMainForm::btnPreviewClick(HWND) {
  ShowPreviewView();
  SetFocus(btnPreview);
  if (!commands_.HasCards()) return;
  const TNoteNameMode mode = NoteNameMode();
  if (commands_.PreviewIsCurrent(mode)) return;
  SendMessageA(PreviewText, LB_RESETCONTENT, 0, 0);
  BuildOutcome outcome;
  {
    const WaitCursor hourglass;
    BuildProgressDialog progress(hwnd_, messages_, progressMoment_);
    outcome = commands_.Rebuild(mode, services_.buildText, progress);
  }
  ShowLines();
  // An empty list alone would leave the user guessing, and Save doing nothing.
  if (outcome == BuildOutcome::NothingToDefine) messages_.ShowWarning(NothingToDefineMessage);
}

void TMainForm::btnSaveClick(HWND) {
  btnPreviewClick(hwnd_);
  SetFocus(btnSave);
  const std::optional<std::string_view> text = commands_.SaveText();
  if (!text) return;
  const SaveContent content{*text, commands_.SaveDocument()};
  SaveThroughDialog(content, *commands_.Cards(), saveDialog_, services_, saveDialogLayer_, messages_);
}

void TMainForm::CopyTextItemClick() { SetClipboardText(hwnd_, commands_.CopyText(Shown(AweTree))); }
