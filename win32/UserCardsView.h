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

// The state images that mark a card: a user's card, a software
// synthesizer's, and one whose files define a bank twice.
inline constexpr UINT UserCardMark = 1;
inline constexpr UINT SynthCardMark = 2;
inline constexpr UINT CollisionMark = 3;

class TUserCardsView {
 public:
  // changed runs after a change: the banks shown, the tree drawn anew and
  // the node nearest the place made current.
  TUserCardsView(HWND window, HWND tree, UINT copyItem, TUserCardCommands& commands, MessageLayer& messages,
                 std::function<void(std::optional<TreePlace>)> changed);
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
  // Makes the node at place, which the tree has, current.
  void Select(TreePlace place);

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
  void Run(const std::function<std::optional<TreePlace>()>& action);

  HWND window_;
  HWND tree_;
  TUserCardCommands& commands_;
  MessageLayer& messages_;
  std::function<void(std::optional<TreePlace>)> changed_;
  HIMAGELIST marks_ = nullptr;
  Win32UserCardDialogs realDialogs_;
  TUserCardActions actions_;
};
