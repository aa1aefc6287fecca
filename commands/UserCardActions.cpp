/*
 * Turns a menu choice or a file drop on a tree node into a change of the user's cards. An item
 * checks its node where it needs one, asks through dialogs_, hands the answer to commands_ and
 * returns the place to select afterwards. An empty result covers an unfit node, a cancelled dialog
 * and a command that asks for no redraw alike.
 */
#include "commands/UserCardActions.h"

namespace {

std::optional<TreePlace> RedrawnAt(bool redraw, TreePlace place) {
  if (!redraw) return std::nullopt;
  return place;
}

}  // namespace

TreeMenuState TUserCardActions::MenuState(std::optional<TreePlace> at) const {
  TreeMenuState state;
  const bool userCard = at && commands_.IsUserCard(at->card);
  const bool userBank = at && at->bank >= 0 && commands_.IsUserBank(*at);
  // A negative bank means the node is the card itself, so renaming is off on bank nodes while move
  // and remove serve both levels.
  state.renameCard = userCard && at->bank < 0;
  state.bankNumber = userBank;
  state.move = userCard;
  state.remove = userCard;
  if (userBank) state.removeText = RemoveBankText;
  return state;
}

std::string TUserCardActions::UserCardTip() const {
  return "Your own card, kept in " + commands_.File() + "\nRight-click it to change it, or drop bank files on it";
}

std::optional<TreePlace> TUserCardActions::DropFiles(const std::vector<std::string>& paths,
                                                     std::optional<TreePlace> at) {
  // A node outside the user's cards becomes card -1, for which the command picks the last user
  // card or makes one. The pick is not known here, so -1 goes back in the place too.
  const int card = at && commands_.IsUserCard(at->card) ? at->card : -1;
  return RedrawnAt(commands_.AddBankFiles(card, paths, prompt_), {card, LastBank});
}

std::optional<TreePlace> TUserCardActions::AddBankFiles(std::optional<TreePlace> at) {
  const std::vector<std::string> files = dialogs_->ChooseBankFiles();
  if (files.empty()) return std::nullopt;
  return DropFiles(files, at);
}

std::optional<TreePlace> TUserCardActions::NewCard() {
  const std::optional<std::string> name = dialogs_->AskText("New card", "Name of the new card:", FirstUserCardName);
  if (!name) return std::nullopt;
  return RedrawnAt(commands_.NewCard(*name, prompt_), {-1, -1});
}

std::optional<TreePlace> TUserCardActions::RenameCard(std::optional<TreePlace> at) {
  // Must come before UserCard below, which indexes without a check.
  if (!at || at->bank >= 0 || !commands_.IsUserCard(at->card)) return std::nullopt;
  const std::optional<std::string> name =
      dialogs_->AskText("Rename card", "Name of the card:", commands_.UserCard(at->card).name);
  if (!name) return std::nullopt;
  return RedrawnAt(commands_.RenameCard(at->card, *name, prompt_), *at);
}

std::optional<TreePlace> TUserCardActions::ChangeBankNumber(std::optional<TreePlace> at) {
  if (!at || !commands_.IsUserBank(*at)) return std::nullopt;
  const TBankEntry& bank = commands_.UserCard(at->card).banks[static_cast<std::size_t>(at->bank)];
  const std::optional<std::string> number =
      dialogs_->AskText("Bank number", "MIDI bank number of " + bank.path + ":", std::to_string(bank.number));
  if (!number) return std::nullopt;
  return RedrawnAt(commands_.SetBankNumber(*at, *number, prompt_), *at);
}

std::optional<TreePlace> TUserCardActions::Move(std::optional<TreePlace> at, int step) {
  if (!at) return std::nullopt;
  TreePlace place = *at;
  const bool redraw = commands_.Move(place, step, prompt_);
  (place.bank < 0 ? place.card : place.bank) += step;
  return RedrawnAt(redraw, place);
}

std::optional<TreePlace> TUserCardActions::Remove(std::optional<TreePlace> at) {
  if (!at || !commands_.IsUserCard(at->card)) return std::nullopt;
  // Banks and cards without banks give no question and go at once.
  if (const std::optional<std::string> question = commands_.RemoveQuestion(*at))
    if (!dialogs_->Confirm(*question)) return std::nullopt;
  return RedrawnAt(commands_.Remove(*at, prompt_), *at);
}
