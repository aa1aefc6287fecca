#pragma once
// The user's own cards in the banks tree: the tree's context menu and keys,
// bank files dropped on the window, the marks and tool tips that tell the
// user's cards from the detected ones, and the hint of an empty tree. The
// rules are TUserCardCommands'; this only asks and shows.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "commands/MessageLayer.h"
#include "commands/UserCardActions.h"
#include "win32/UserCardDialogs.h"
#include "win32/WinApi.h"

// The tree menu's items; Copy all is the window's own.
enum UserCardItemId : int {
  idAddBankFilesItem = 201,
  idNewCardItem,
  idRenameCardItem,
  idBankNumberItem,
  idMoveUpItem,
  idMoveDownItem,
  idRemoveItem,
};

// The state image that marks a user's card.
inline constexpr UINT UserCardMark = 1;

class TUserCardsView {
 public:
  // redraw shows the banks and draws the tree anew from the inventory.
  TUserCardsView(HWND window, HWND tree, UINT copyItem, TUserCardCommands& commands, MessageLayer& messages,
                 std::function<void()> redraw);
  ~TUserCardsView();
  TUserCardsView(const TUserCardsView&) = delete;
  TUserCardsView& operator=(const TUserCardsView&) = delete;

  void SetDialogs(UserCardDialogLayer& dialogs) { actions_.SetDialogs(dialogs); }

  HMENU TreeMenu = nullptr;

  // After the tree was drawn from the inventory: the place of every node,
  // the marks of the user's cards, or the hint when there is no card.
  void MarkInventory();
  // Below the tree's nodes: how to add bank files.
  void AppendHint();

  // The tree's menu at a point of the screen, its items enabled for the
  // current node.
  void ShowMenu(POINT at);
  void EnableItems();
  // A menu item chosen; false for an item that is not the tree's.
  bool OnCommand(int id);
  // A key pressed on the tree: F2, Delete, Ctrl+Up, Ctrl+Down; true when it
  // was one of them.
  bool KeyDown(WPARAM key, bool control);
  // The tree asks for a node's tool tip.
  void GetInfoTip(NMTVGETINFOTIPA& tip) const;
  // Files dropped on the window (WM_DROPFILES); the handle is released.
  void DropFiles(HDROP drop);

  // The node the tree shows as current; nothing for the hint or the example.
  std::optional<TreePlace> CurrentPlace() const;

 private:
  std::optional<TreePlace> PlaceOf(HTREEITEM item) const;
  // Redraws after a change and makes the node at place current.
  void Changed(std::optional<TreePlace> place);
  void Select(TreePlace place);
  void Run(const std::function<std::optional<TreePlace>()>& action);

  HWND window_;
  HWND tree_;
  TUserCardCommands& commands_;
  MessageLayer& messages_;
  std::function<void()> redraw_;
  HIMAGELIST marks_ = nullptr;
  Win32UserCardDialogs realDialogs_;
  TUserCardActions actions_;
};
