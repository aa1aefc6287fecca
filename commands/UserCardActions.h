#pragma once
// The tree's menu items on the user's own cards as a window offers them:
// what is enabled on a node, the dialogs each item asks, and where the
// current node goes once the tree is redrawn. Both windows show these; the
// rules are TUserCardCommands'.

#include <optional>
#include <string>
#include <vector>

#include "commands/UserCardCommands.h"

// The small dialogs of the user's cards. A window owns the real ones, the
// tests a script.
class UserCardDialogLayer {
 public:
  virtual ~UserCardDialogLayer() = default;
  // The bank files the user chose, as the system names them; none when the
  // dialog was cancelled.
  virtual std::vector<std::string> ChooseBankFiles() = 0;
  // The text the user typed, first showing text; nothing when cancelled.
  virtual std::optional<std::string> AskText(const std::string& title, const std::string& label,
                                             const std::string& text) = 0;
  // A question with the buttons Yes and No; true for Yes.
  virtual bool Confirm(const std::string& question) = 0;
};

// The place to select after a redraw: its bank for the card's last bank.
inline constexpr int LastBank = -2;

// Which items the tree's menu enables on a node, and what Remove says.
struct TreeMenuState {
  bool renameCard = false;
  bool bankNumber = false;
  bool move = false;
  bool remove = false;
  const char* removeText = "&Remove card...";
};

// The tree's menu items, in order; the keys are those of both windows.
inline constexpr const char* AddBankFilesText = "&Add bank files...";
inline constexpr const char* NewCardText = "&New card...";
inline constexpr const char* RenameCardText = "Re&name card...";
inline constexpr const char* ChangeBankNumberText = "Change bank n&umber...";
inline constexpr const char* MoveUpText = "Move &up";
inline constexpr const char* MoveDownText = "Move &down";
inline constexpr const char* RemoveBankText = "&Remove bank file";

class TUserCardActions {
 public:
  TUserCardActions(TUserCardCommands& commands, UserCardDialogLayer& dialogs, Prompt& prompt)
      : commands_(commands), dialogs_(&dialogs), prompt_(prompt) {}

  void SetDialogs(UserCardDialogLayer& dialogs) { dialogs_ = &dialogs; }

  // at: the tree's current node, nothing when it is none of the inventory.
  TreeMenuState MenuState(std::optional<TreePlace> at) const;
  // The tool tip of a user's card.
  std::string UserCardTip() const;

  // Each answers where the current node goes once the tree is redrawn, or
  // nothing when the tree stays as it is.
  std::optional<TreePlace> AddBankFiles(std::optional<TreePlace> at);
  // Bank files dropped on a node, or elsewhere on the window (nothing).
  std::optional<TreePlace> DropFiles(const std::vector<std::string>& paths, std::optional<TreePlace> at);
  std::optional<TreePlace> NewCard();
  std::optional<TreePlace> RenameCard(std::optional<TreePlace> at);
  std::optional<TreePlace> ChangeBankNumber(std::optional<TreePlace> at);
  std::optional<TreePlace> Move(std::optional<TreePlace> at, int step);
  std::optional<TreePlace> Remove(std::optional<TreePlace> at);

 private:
  TUserCardCommands& commands_;
  UserCardDialogLayer* dialogs_;
  Prompt& prompt_;
};
