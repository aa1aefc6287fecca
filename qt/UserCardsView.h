#pragma once
// The user's own cards in the banks tree: the tree's context menu and keys,
// bank files dropped on the window, the marks that tell the user's cards
// from the detected ones, and the hint of an empty tree. The rules are
// TUserCardCommands'; this only asks and shows.

#include <QAction>
#include <QMenu>
#include <QObject>
#include <QTreeWidget>
#include <functional>
#include <optional>

#include "commands/UserCardCommands.h"
#include "qt/MessageBoxes.h"
#include "qt/UserCardDialogs.h"

class TUserCardsView final : public QObject {
  Q_OBJECT

 public:
  // changed runs after a change: the tree drawn anew and the node nearest
  // the place made current; window takes the drops.
  TUserCardsView(QWidget* window, QTreeWidget* tree, QAction* copyItem, TUserCardCommands& commands,
                 MessageLayer& messages, std::function<void(std::optional<TreePlace>)> changed);

  void SetDialogs(UserCardDialogLayer& dialogs) { actions_.SetDialogs(dialogs); }

  // After the tree was drawn from the inventory: the place of every node,
  // the marks of the user's cards, or the hint when there is no card.
  void MarkInventory();
  // Below the tree's example: how to add bank files.
  void AppendHint();
  // Makes the node at place, which the tree has, current.
  void Select(TreePlace place);

  // The tree's context menu and its items.
  QMenu* TreeMenu;
  QAction* AddBankFilesItem;
  QAction* NewCardItem;
  QAction* RenameCardItem;
  QAction* BankNumberItem;
  QAction* MoveUpItem;
  QAction* MoveDownItem;
  QAction* RemoveItem;

  // The commands, on the tree's current node.
  void AddBankFiles();
  void NewCard();
  void RenameCard();
  void ChangeBankNumber();
  void MoveBy(int step);
  void Remove();
  // Bank files dropped at a point of the tree, or anywhere else (nothing).
  void DropFiles(const std::vector<std::string>& paths, std::optional<TreePlace> at);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void CreateActions(QAction* copyItem);
  void EnableActions();
  std::optional<TreePlace> CurrentPlace() const;
  std::optional<TreePlace> PlaceOf(const QTreeWidgetItem* item) const;

  QWidget* window_;
  QTreeWidget* tree_;
  TUserCardCommands& commands_;
  MessageLayer& messages_;
  std::function<void(std::optional<TreePlace>)> changed_;
  QtUserCardDialogs realDialogs_;
  TUserCardActions actions_;
};
