// The user's cards beside the detected ones: reading them with every Banks
// command, saving them with every change.

#include "commands/UserCardCommands.h"

#include <algorithm>
#include <exception>

#include "base/TextCase.h"
#include "cards/UserCards.h"
#include "commands/Inventory.h"
#include "platform/FileLock.h"

namespace {

// The first place of list where same holds, looking at near first.
template <class List, class Same>
std::optional<std::size_t> FindNear(const List& list, std::size_t near, Same same) {
  if (near < list.size() && same(list[near])) return near;
  for (std::size_t i = 0; i < list.size(); ++i)
    if (same(list[i])) return i;
  return std::nullopt;
}

bool SameCard(const TCardEntry& a, const TCardEntry& b) {
  return a.name == b.name && std::equal(a.banks.begin(), a.banks.end(), b.banks.begin(), b.banks.end(),
                                        [](const TBankEntry& x, const TBankEntry& y) {
                                          return x.number == y.number && x.path == y.path;
                                        });
}

}  // namespace

std::vector<std::string> AddBankFilesHint() {
  return {
      "No card? Drop .sf2, .sbk or .sf3 files here,",
      "or right-click here: Add bank files...",
  };
}

bool IsBankFileName(std::string_view path) {
  if (path.size() < 4) return false;
  const std::string extension = LowerAscii(path.substr(path.size() - 4));
  return extension == ".sf2" || extension == ".sbk" || extension == ".sf3";
}

TUserCardCommands::TUserCardCommands(TMainCommands& main, std::string file) : main_(main), file_(std::move(file)) {}

BanksOutcome TUserCardCommands::Banks(const MakeInventory& detect, Prompt& prompt) {
  if (main_.Building()) {
    prompt.ShowError(BuildingMessage);
    return BanksOutcome::Unchanged;
  }
  return main_.Banks(
      [&](Prompt& asked) {
        detected_ = CardInventory();
        std::exception_ptr failed;
        try {
          if (const std::unique_ptr<CardInventory> found = detect(asked)) detected_ = std::move(*found);
        } catch (...) {
          failed = std::current_exception();
        }
        Reload(asked);
        // A failed detection still lists the user's own cards, and says why
        // it failed; without them it fails the command as before.
        if (failed && user_.empty()) std::rethrow_exception(failed);
        if (failed) ShowFailure(failed, asked);
        return Inventory();
      },
      prompt);
}

void TUserCardCommands::ShowFailure(std::exception_ptr failure, Prompt& prompt) {
  try {
    std::rethrow_exception(failure);
  } catch (const std::exception& error) {
    prompt.ShowError(error.what());
  } catch (...) {
    prompt.ShowError("Unknown error");
  }
}

void TUserCardCommands::Reload(Prompt& prompt) {
  // A change the file does not hold yet is newer than the file.
  if (state_ == FileState::Unsaved) return Save(prompt);
  try {
    user_ = ReadUserCardsFile(file_);
    state_ = FileState::Read;
  } catch (const UserCardsError& error) {
    user_.clear();
    state_ = FileState::Unreadable;
    unreadable_ = error.what();
    prompt.ShowError(unreadable_ + "\nYour own cards are left out, and the file is not changed until it is corrected.");
  }
}

void TUserCardCommands::Save(Prompt& prompt) {
  const std::string failure = WriteUserCardsFile(file_, user_);
  state_ = failure.empty() ? FileState::Read : FileState::Unsaved;
  if (!failure.empty())
    prompt.ShowError("Can't save your cards to " + file_ + "\n" + failure +
                     "\nThe change stays in the window and is saved with the next one.");
}

bool TUserCardCommands::Change(const Edit& edit, Prompt& prompt, TreePlace* place) {
  if (main_.Building()) {
    prompt.ShowError(BuildingMessage);
    return false;
  }
  if (state_ == FileState::Unread) Reload(prompt);
  if (state_ == FileState::Unreadable) {
    prompt.ShowError(unreadable_ + "\nCorrect the file, then press Banks, to change your own cards.");
    return false;
  }
  // Read, changed and written back under the lock, so that a change another
  // window made meanwhile is kept.
  std::optional<FileLock> lock;
  if (!file_.empty()) lock.emplace(file_);
  const FileChanges disk = TakeFileChanges(place);
  // A change refused, or none, still shows what the file holds now.
  auto unchanged = [&](const std::string& why) {
    if (!why.empty()) prompt.ShowError(why);
    return disk != FileChanges::None && main_.Replace(Inventory());
  };
  if (disk == FileChanges::PlaceGone) return unchanged(ChangedOnDiskMessage);
  std::vector<TCardEntry> changed = user_;
  if (const std::string refused = edit(changed); !refused.empty()) return unchanged(refused);
  if (changed.size() == user_.size() && std::equal(changed.begin(), changed.end(), user_.begin(), SameCard))
    return unchanged("");
  // The file must read back: a change that would make it too large is none.
  if (UserCardsText(changed).size() > MaxUserCardsFileSize)
    return unchanged("Can't change your cards: the file " + file_ + " would grow past 16 MB, too large for a cards file");
  user_ = std::move(changed);
  Save(prompt);
  return main_.Replace(Inventory());
}

TUserCardCommands::FileChanges TUserCardCommands::TakeFileChanges(TreePlace* place) {
  // A change the file does not hold yet is newer than the file.
  if (file_.empty() || state_ != FileState::Read) return FileChanges::None;
  std::vector<TCardEntry> disk;
  try {
    disk = ReadUserCardsFile(file_);
  } catch (const UserCardsError&) {
    // Nothing to take in: the window's cards go on, and the change is
    // written as it would be without another window.
    return FileChanges::None;
  }
  if (disk.size() == user_.size() && std::equal(disk.begin(), disk.end(), user_.begin(), SameCard))
    return FileChanges::None;
  const std::optional<TreePlace> found = place ? FindAgain(*place, disk) : std::nullopt;
  user_ = std::move(disk);
  if (place && !found) return FileChanges::PlaceGone;
  if (place) *place = *found;
  return FileChanges::Taken;
}

std::optional<TreePlace> TUserCardCommands::FindAgain(TreePlace place, const std::vector<TCardEntry>& disk) const {
  if (!IsUserCard(place.card)) return place;
  const TCardEntry& card = user_[UserIndex(place.card)];
  const std::optional<std::size_t> cardAt =
      FindNear(disk, UserIndex(place.card), [&](const TCardEntry& other) { return other.name == card.name; });
  if (!cardAt) return std::nullopt;
  TreePlace found{detected_.CardCount() + static_cast<int>(*cardAt), -1};
  if (place.bank < 0) return found;
  const TBankEntry& bank = card.banks[static_cast<std::size_t>(place.bank)];
  const std::optional<std::size_t> bankAt =
      FindNear(disk[*cardAt].banks, static_cast<std::size_t>(place.bank),
               [&](const TBankEntry& other) { return other.number == bank.number && other.path == bank.path; });
  if (!bankAt) return std::nullopt;
  found.bank = static_cast<int>(*bankAt);
  return found;
}

std::unique_ptr<CardInventory> TUserCardCommands::Inventory() const {
  return MachineInventory(detected_, user_);
}

bool TUserCardCommands::IsUserCard(int card) const {
  const int first = detected_.CardCount();
  return card >= first && card - first < static_cast<int>(user_.size());
}

bool TUserCardCommands::IsUserBank(TreePlace place) const {
  return IsUserCard(place.card) && place.bank >= 0 &&
         place.bank < static_cast<int>(user_[UserIndex(place.card)].banks.size());
}

std::vector<TCardEntry>::size_type TUserCardCommands::UserIndex(int card) const {
  return static_cast<std::size_t>(card - detected_.CardCount());
}
