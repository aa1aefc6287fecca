// The user's cards beside the detected ones: reading them with every Banks
// command, saving them with every change.

#include "commands/UserCardCommands.h"

#include <algorithm>

#include "cards/UserCards.h"

namespace {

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
  std::string extension(path.substr(path.size() - 4));
  for (char& c : extension)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return extension == ".sf2" || extension == ".sbk" || extension == ".sf3";
}

TUserCardCommands::TUserCardCommands(TMainCommands& main, std::string file) : main_(main), file_(std::move(file)) {}

BanksOutcome TUserCardCommands::Banks(const MakeInventory& detect, Prompt& prompt) {
  return main_.Banks(
      [&](Prompt& asked) {
        detected_.clear();
        detectedPlays_.clear();
        detectedSources_.clear();
        const std::unique_ptr<TAweControl> found = detect(asked);
        if (found) {
          detected_ = found->Cards();
          detectedPlays_ = found->Plays();
          for (int i = 0; i < found->CardCount(); ++i) detectedSources_.push_back(found->Source(i));
        }
        Reload(asked);
        return Inventory();
      },
      prompt);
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

bool TUserCardCommands::Change(const Edit& edit, Prompt& prompt) {
  if (state_ == FileState::Unread) Reload(prompt);
  if (state_ == FileState::Unreadable) {
    prompt.ShowError(unreadable_ + "\nCorrect the file, then press Banks, to change your own cards.");
    return false;
  }
  std::vector<TCardEntry> changed = user_;
  if (const std::string refused = edit(changed); !refused.empty()) {
    prompt.ShowError(refused);
    return false;
  }
  if (changed.size() == user_.size() && std::equal(changed.begin(), changed.end(), user_.begin(), SameCard))
    return false;
  user_ = std::move(changed);
  Save(prompt);
  return main_.Replace(Inventory());
}

std::unique_ptr<TAweControl> TUserCardCommands::Inventory() const {
  std::vector<TCardEntry> cards = detected_;
  cards.insert(cards.end(), user_.begin(), user_.end());
  return std::make_unique<TAweControl>(std::move(cards), detectedPlays_, detectedSources_);
}

bool TUserCardCommands::IsUserCard(int card) const {
  const int first = static_cast<int>(detected_.size());
  return card >= first && card - first < static_cast<int>(user_.size());
}

bool TUserCardCommands::IsUserBank(TreePlace place) const {
  return IsUserCard(place.card) && place.bank >= 0 &&
         place.bank < static_cast<int>(user_[UserIndex(place.card)].banks.size());
}

std::vector<TCardEntry>::size_type TUserCardCommands::UserIndex(int card) const {
  return static_cast<std::size_t>(card) - detected_.size();
}
