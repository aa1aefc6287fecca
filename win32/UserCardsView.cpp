/*
 * Ties a tree of cards and their banks to the commands that edit the user's cards, through a popup
 * menu, keys and dropped files. MarkInventory stores the position of a card or bank in its node's
 * lParam, and PlaceOf turns a selected or pointed-at node back into that position. Menu choices
 * and keys meet in OnCommand; from there, as for drops, Run carries out the action and hands the
 * place it returns to the changed_ callback. The numbers are plain positions, so a tree filled
 * anew has to be marked again before its places are read.
 */
#include "win32/UserCardsView.h"

#include "win32/OlderWindows.h"

#include <algorithm>
#include <cstring>

#include "win32/Resources.h"

namespace {

// A node's place in its lParam: 0 for a node of no card.
constexpr LPARAM BanksPerCard = 1024;

// Both parts are shifted by one, so that a card's own node (bank -1) fits and no card gives 0.
// Card 2 alone is 3 * 1024 + 0 = 3072, its bank 4 is 3077. A bank above 1022 would spill into the
// next card's range.
LPARAM PlaceParam(int card, int bank) { return (card + 1) * BanksPerCard + (bank + 1); }

// Null when fewer than n siblings follow; an n of 0 or less gives first itself.
HTREEITEM Nth(HWND tree, HTREEITEM first, int n) {
  HTREEITEM item = first;
  for (; item && n > 0; --n) item = TreeView_GetNextSibling(tree, item);
  return item;
}

void AddLine(HWND tree, const std::string& text) {
  TVINSERTSTRUCTA insert = {};
  insert.hParent = TVI_ROOT;
  insert.hInsertAfter = TVI_LAST;
  // The mask leaves out TVIF_PARAM and lParam stays 0, so PlaceOf finds no card at this line.
  insert.item.mask = TVIF_TEXT;
  insert.item.pszText = const_cast<char*>(text.c_str());
  InsertTreeItem(tree, insert);
}

// One of the shell's own icons; the program's icon where it has none.
HICON ShellIcon(int index) {
  HICON small = nullptr;
  if (ExtractIconExA("shell32.dll", index, nullptr, &small, 1) == 1 && small) return small;
  // Loaded without LR_SHARED, so that this icon, like an extracted one, belongs to the caller and
  // may be destroyed.
  return static_cast<HICON>(
      LoadImageA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(IDI_PROGRAM), IMAGE_ICON, 16, 16, 0));
}

// The marks in the order of their state images: a folder for the user's
// cards, the shell's sound icon for a synthesizer, the system's warning.
void AddMarks(HIMAGELIST marks) {
  // The system's warning icon (OIC_WARNING), shared: never destroyed.
  const HICON warning =
      static_cast<HICON>(LoadImageA(nullptr, MAKEINTRESOURCEA(32515), IMAGE_ICON, 16, 16, LR_SHARED));
  const HICON icons[] = {ShellIcon(3), ShellIcon(40), warning};
  // Index 0 of the state images is never shown.
  ImageList_AddIcon(marks, icons[0]);
  // After the filler at index 0 the three marks land at 1, 2 and 3, the numbers a node's state
  // image refers to.
  for (HICON icon : icons) ImageList_AddIcon(marks, icon);
  // The image list keeps copies, so the two owned icons can go now.
  DestroyIcon(icons[0]);
  DestroyIcon(icons[1]);
}

}  // namespace

TUserCardsView::TUserCardsView(HWND window, HWND tree, UINT copyItem, TUserCardCommands& commands,
                               MessageLayer& messages, std::function<void(std::optional<TreePlace>)> changed)
    : window_(window), tree_(tree), commands_(commands), messages_(messages), changed_(std::move(changed)),
      actions_(commands, realDialogs_, messages) {
  realDialogs_.SetOwner(window);
  TreeMenu = CreatePopupMenu();
  const struct {
    UINT id;
    std::string text;
  } items[] = {
      {idAddBankFilesItem, AddBankFilesText},
      {idNewCardItem, NewCardText},
      {0, ""},
      {idRenameCardItem, std::string(RenameCardText) + "\tF2"},
      {idBankNumberItem, std::string(ChangeBankNumberText) + "\tF2"},
      {idMoveUpItem, std::string(MoveUpText) + "\tCtrl+Up"},
      {idMoveDownItem, std::string(MoveDownText) + "\tCtrl+Down"},
      {0, ""},
      {idRemoveItem, "&Remove\tDel"},
      {0, ""},
      {copyItem, "&Copy all to clipboard\tCtrl+C"},
  };
  for (const auto& item : items)
    AppendMenuA(TreeMenu, item.id ? MF_STRING : MF_SEPARATOR, item.id, item.id ? item.text.c_str() : nullptr);

  marks_ = ImageList_Create(16, 16, ILC_COLOR32 | ILC_MASK, 4, 0);
  AddMarks(marks_);
  // The tree does not take ownership of a state image list; the destructor destroys it.
  TreeView_SetImageList(tree_, marks_, TVSIL_STATE);
  // Bank files are taken anywhere on the window; the node under the pointer
  // is found from the drop's point.
  DragAcceptFiles(window_, TRUE);
  EnableItems();
}

TUserCardsView::~TUserCardsView() {
  // The menu is attached to no window, so no window destroys it along with itself.
  if (TreeMenu) DestroyMenu(TreeMenu);
  if (marks_) ImageList_Destroy(marks_);
}

// Takes the root nodes present now as the cards, in order, so it must run before AppendHint adds
// its lines, which would otherwise be numbered as cards.
void TUserCardsView::MarkInventory() {
  HTREEITEM card = TreeView_GetRoot(tree_);
  if (!card) return AppendHint();
  for (int i = 0; card; ++i, card = TreeView_GetNextSibling(tree_, card)) {
    TVITEMA node = {};
    node.mask = TVIF_PARAM;
    node.hItem = card;
    node.lParam = PlaceParam(i, -1);
    if (commands_.IsUserCard(i)) {
      // The state is written for the user's cards only; other cards keep the mark they have.
      node.mask |= TVIF_STATE;
      node.stateMask = TVIS_STATEIMAGEMASK;
      node.state = INDEXTOSTATEIMAGEMASK(UserCardMark);
    }
    TreeView_SetItem(tree_, &node);
    int j = 0;
    for (HTREEITEM bank = TreeView_GetChild(tree_, card); bank; bank = TreeView_GetNextSibling(tree_, bank), ++j) {
      TVITEMA child = {};
      child.mask = TVIF_PARAM;
      child.hItem = bank;
      child.lParam = PlaceParam(i, j);
      TreeView_SetItem(tree_, &child);
    }
  }
  EnableItems();
}

void TUserCardsView::AppendHint() {
  // An empty line sets the hint apart from the cards, and is left out when the tree is empty.
  if (TreeView_GetRoot(tree_)) AddLine(tree_, "");
  for (const std::string& line : AddBankFilesHint()) AddLine(tree_, line);
}

std::optional<TreePlace> TUserCardsView::PlaceOf(HTREEITEM item) const {
  if (!item) return std::nullopt;
  TVITEMA node = {};
  node.mask = TVIF_PARAM;
  node.hItem = item;
  if (!TreeView_GetItem(tree_, &node) || node.lParam == 0) return std::nullopt;
  // Undoes PlaceParam: 3077 gives card 3077 / 1024 - 1 = 2 and bank 3077 % 1024 - 1 = 4; 3072
  // gives bank -1, the card itself.
  return TreePlace{static_cast<int>(node.lParam / BanksPerCard) - 1, static_cast<int>(node.lParam % BanksPerCard) - 1};
}

std::optional<TreePlace> TUserCardsView::CurrentPlace() const { return PlaceOf(TreeView_GetSelection(tree_)); }

void TUserCardsView::EnableItems() {
  const TreeMenuState state = actions_.MenuState(CurrentPlace());
  const auto enable = [this](UINT id, bool on) {
    EnableMenuItem(TreeMenu, id, MF_BYCOMMAND | (on ? MF_ENABLED : MF_GRAYED));
  };
  enable(idRenameCardItem, state.renameCard);
  enable(idBankNumberItem, state.bankNumber);
  enable(idMoveUpItem, state.move);
  enable(idMoveDownItem, state.move);
  // ModifyMenuA without MF_GRAYED leaves the item enabled, so its enabling has to follow the
  // change of text.
  ModifyMenuA(TreeMenu, idRemoveItem, MF_BYCOMMAND | MF_STRING, idRemoveItem,
              (std::string(state.removeText) + "\tDel").c_str());
  enable(idRemoveItem, state.remove);
}

void TUserCardsView::ShowMenu(POINT at) {
  EnableItems();
  // The point is in screen coordinates. The choice arrives at window_ as a WM_COMMAND.
  TrackPopupMenu(TreeMenu, TPM_LEFTALIGN | TPM_RIGHTBUTTON, at.x, at.y, 0, window_, nullptr);
}

void TUserCardsView::Run(const std::function<std::optional<TreePlace>()>& action) {
  // An action that throws never reaches changed_; one that returns no place still does.
  HandleCommand(messages_, [&] { changed_(action()); });
}

bool TUserCardsView::OnCommand(int id) {
  const std::optional<TreePlace> at = CurrentPlace();
  switch (id) {
    case idAddBankFilesItem: Run([&] { return actions_.AddBankFiles(at); }); return true;
    case idNewCardItem: Run([&] { return actions_.NewCard(); }); return true;
    case idRenameCardItem: Run([&] { return actions_.RenameCard(at); }); return true;
    case idBankNumberItem: Run([&] { return actions_.ChangeBankNumber(at); }); return true;
    case idMoveUpItem: Run([&] { return actions_.Move(at, -1); }); return true;
    case idMoveDownItem: Run([&] { return actions_.Move(at, 1); }); return true;
    case idRemoveItem: Run([&] { return actions_.Remove(at); }); return true;
    // Not one of these items, such as the copy item: left to the caller.
    default: return false;
  }
}

bool TUserCardsView::KeyDown(WPARAM key, bool control) {
  // A key does what its menu item would, where the item is enabled.
  const TreeMenuState state = actions_.MenuState(CurrentPlace());
  if (key == VK_F2 && !control) {
    if (state.renameCard) OnCommand(idRenameCardItem);
    if (state.bankNumber) OnCommand(idBankNumberItem);
    // The key counts as used even when its item is disabled.
    return true;
  }
  if (key == VK_DELETE && !control) {
    if (state.remove) OnCommand(idRemoveItem);
    return true;
  }
  if ((key == VK_UP || key == VK_DOWN) && control) {
    if (state.move) OnCommand(key == VK_UP ? idMoveUpItem : idMoveDownItem);
    return true;
  }
  return false;
}

void TUserCardsView::GetInfoTip(NMTVGETINFOTIPA& tip) const {
  const std::optional<TreePlace> place = PlaceOf(tip.hItem);
  // A size of 0 must stop here, as the subtraction below would wrap round to a huge length.
  if (!place || place->bank >= 0 || tip.cchTextMax <= 0) return;
  // A user card's own tip; a synthesizer's card and a card whose files define
  // one bank twice say so.
  std::string text = commands_.IsUserCard(place->card) ? actions_.UserCardTip() : std::string();
  if (const std::string more = commands_.Main().CardTip(place->card); !more.empty())
    text += (text.empty() ? "" : "\n") + more;
  if (text.empty()) return;
  // Converted before it is measured, since the limit counts the bytes actually copied.
  text = ShownText(text);
  const std::size_t length = std::min(text.size(), static_cast<std::size_t>(tip.cchTextMax) - 1);
  std::memcpy(tip.pszText, text.data(), length);
  tip.pszText[length] = '\0';
}

void TUserCardsView::DropFiles(HDROP drop) {
  std::vector<std::string> files;
  for (std::string& path : DroppedFiles(drop))
    if (IsBankFileName(path)) files.push_back(std::move(path));
  // The node under the pointer, when the tree is shown there.
  POINT at = {};
  // The point and the names must be read before DragFinish frees the drop.
  DragQueryPoint(drop, &at);
  DragFinish(drop);
  if (files.empty()) return;
  std::optional<TreePlace> place;
  if (IsWindowVisible(tree_)) {
    MapWindowPoints(window_, tree_, &at, 1);
    TVHITTESTINFO hit = {};
    hit.pt = at;
    // A point on no node, or on a hint line, leaves the place empty.
    place = PlaceOf(TreeView_HitTest(tree_, &hit));
  }
  Run([&] { return actions_.DropFiles(files, place); });
}

// A bank of -1 selects the card itself. A position the tree lacks leaves the selection as it was.
void TUserCardsView::Select(TreePlace place) {
  HTREEITEM item = Nth(tree_, TreeView_GetRoot(tree_), place.card);
  if (item && place.bank >= 0) item = Nth(tree_, TreeView_GetChild(tree_, item), place.bank);
  if (item) TreeView_SelectItem(tree_, item);
  EnableItems();
}
