#pragma once
// The user's own cards in the window. The inventory is the detected cards,
// in detection order, then the user's cards in their order; only the user's
// can be changed. Every change is saved to the user's cards file at once and
// puts in a new inventory, as the Banks command does.
//
// A view names cards and banks by their place in the tree, which shows the
// inventory in order. Each change returns true when the tree is to be
// redrawn (the preview is then empty) and shows what goes wrong through the
// prompt; a refused change changes nothing.

#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "commands/MainCommands.h"

// A card of the inventory, or one of its banks.
struct TreePlace {
  int card = -1;
  int bank = -1;  // -1: the card itself
};

// The name of a card made for files added when the user has no card yet.
inline constexpr const char* FirstUserCardName = "My SoundFonts";

// Why a change is not made: its card or bank is gone from the file.
inline constexpr const char* ChangedOnDiskMessage =
    "Your cards file was changed meanwhile, and the card or bank file is no longer there.\n"
    "The window now shows the file as it is.";

// The tree's text while the inventory is empty: how to add bank files.
std::vector<std::string> AddBankFilesHint();

// A file name the window takes as a bank file when dropped: .sf2, .sbk or
// .sf3 in any case.
bool IsBankFileName(std::string_view path);

class TUserCardCommands {
 public:
  // file: where the user's cards are kept; empty for nowhere.
  TUserCardCommands(TMainCommands& main, std::string file);

  const std::string& File() const { return file_; }

  // The Banks command: detection, then the user's cards read again from the
  // file (a change that could not be saved is saved instead). A file that
  // cannot be read is shown; its cards stay out, and no change is taken or
  // written until it reads again. A detection that throws is shown as an
  // error and the user's cards are listed alone; without any, it throws on.
  BanksOutcome Banks(const MakeInventory& detect, Prompt& prompt);

  bool IsUserCard(int card) const;
  const TMainCommands& Main() const { return main_; }
  bool IsUserBank(TreePlace place) const;
  // The user card at card, which IsUserCard.
  const TCardEntry& UserCard(int card) const { return user_[UserIndex(card)]; }

  // Adds bank files to the user card at card, at the next free bank numbers;
  // when card is no user card, to the last user card, and to a new card when
  // the user has none.
  bool AddBankFiles(int card, const std::vector<std::string>& paths, Prompt& prompt);
  bool NewCard(const std::string& name, Prompt& prompt);
  bool RenameCard(int card, const std::string& name, Prompt& prompt);
  // number as the user typed it: a signed 32-bit decimal.
  bool SetBankNumber(TreePlace bank, std::string_view number, Prompt& prompt);
  // Moves a user card among the user's cards, or a bank within its card, by
  // step places (-1 up, 1 down); nothing at either end.
  bool Move(TreePlace place, int step, Prompt& prompt);
  // The question to ask before place goes: asked for a card with banks.
  std::optional<std::string> RemoveQuestion(TreePlace place) const;
  bool Remove(TreePlace place, Prompt& prompt);

 private:
  enum class FileState { Unread, Read, Unsaved, Unreadable };
  // What the file on disk held that the window did not.
  enum class FileChanges { None, Taken, PlaceGone };
  using Edit = std::function<std::string(std::vector<TCardEntry>&)>;

  void Reload(Prompt& prompt);
  static void ShowFailure(std::exception_ptr failure, Prompt& prompt);
  void Save(Prompt& prompt);
  // Runs edit on a copy of the user's cards as the file holds them now; an
  // edit returns why it is refused, or nothing. place, when the edit has one,
  // is moved to where its card or bank lies in the file now.
  bool Change(const Edit& edit, Prompt& prompt, TreePlace* place = nullptr);
  // The file's cards taken in when another program changed it.
  FileChanges TakeFileChanges(TreePlace* place);
  // Where the card or bank at place lies among cards: the card of the same
  // name, the bank of the same number and file, nearest its old place first.
  std::optional<TreePlace> FindAgain(TreePlace place, const std::vector<TCardEntry>& cards) const;
  // The detected cards, then the user's.
  std::unique_ptr<CardInventory> Inventory() const;
  std::vector<TCardEntry>::size_type UserIndex(int card) const;

  TMainCommands& main_;
  std::string file_;
  FileState state_ = FileState::Unread;
  std::string unreadable_;
  CardInventory detected_;
  std::vector<TCardEntry> user_;
};
