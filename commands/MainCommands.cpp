/*
 * Holds the inventory, the listing last taken from it and the preview built from it. Banks and
 * Replace put cards in and drop the preview when the listing differs. Rebuild then fills the
 * lines, the document and the warnings from those cards, and the copy, save and tool tip methods
 * read the result. Rebuild needs an inventory in place, since it dereferences cards_.
 */
#include "commands/MainCommands.h"

#include <stdexcept>

#include "commands/Inventory.h"
#include "ins/Formats.h"
#include "ins/PreviewLines.h"

namespace {

// Passes a build's messages on and remembers whether the user ended it.
class TBuildWatch final : public Prompt {
 public:
  explicit TBuildWatch(Prompt& user) : user_(user) {}

  Reply AskYesAbort(const std::string& message) override {
    const Reply reply = user_.AskYesAbort(message);
    if (reply == Reply::Abort) endedByUser = true;
    return reply;
  }
  void ShowError(const std::string& message) override { user_.ShowError(message); }
  bool Progress(int bank, int count, const std::string& path) override {
    if (!user_.Progress(bank, count, path)) endedByUser = true;
    // Stays false once the user has ended the build, even after an Abort given to a question, so a
    // builder that asks again gets the same answer.
    return !endedByUser;
  }

  bool endedByUser = false;

 private:
  Prompt& user_;
};

}  // namespace

TMainCommands::TMainCommands() {
  for (const std::string& line : StartingPreview()) lines_.Add(line);
}

BanksOutcome TMainCommands::Banks(const MakeInventory& make, Prompt& prompt) {
  RefuseWhileBuilding();
  // The old inventory goes first: a failing detection leaves none behind.
  cards_.reset();
  cards_ = make(prompt);
  if (!HasCards()) return BanksOutcome::NoCard;
  return TakeListing() ? BanksOutcome::Changed : BanksOutcome::Unchanged;
}

bool TMainCommands::Replace(std::unique_ptr<CardInventory> cards) {
  RefuseWhileBuilding();
  cards_ = std::move(cards);
  return TakeListing();
}

// The listing text stands for the inventory: a new one that lists the same keeps the preview and
// its document. lastBanksText_ starts empty, so putting in an inventory with an empty listing
// first counts as no change.
bool TMainCommands::TakeListing() {
  std::string listing = cards_ ? cards_->BanksText() : std::string();
  if (listing == lastBanksText_) return false;
  lastBanksText_ = std::move(listing);
  lines_.Clear();
  document_.reset();
  return true;
}

// The inventory's readers are freed only after the build: a window handles
// messages inside it, and one of them must never pull the cards away.
void TMainCommands::RefuseWhileBuilding() const {
  if (building_) throw std::logic_error(BuildingMessage);
}

BuildOutcome TMainCommands::Rebuild(NoteNameMode mode, const BuildText& build, Prompt& prompt) {
  RefuseWhileBuilding();
  lines_.Clear();
  document_.reset();
  lastMode_ = mode;
  TBuildWatch watch(prompt);
  // Clears building_ on every way out. Without it a build that throws would leave Banks, Replace
  // and Rebuild refusing from then on.
  struct Flag {
    bool& flag;
    explicit Flag(bool& f) : flag(f) { flag = true; }
    ~Flag() { flag = false; }
  } building(building_);
  warnings_.clear();
  BuiltText built = build(*cards_, watch, mode);
  lines_ = PreviewLines(built.text);
  document_ = std::move(built.document);
  if (!lines_.Empty()) {
    warnings_ = InventoryWarnings(*cards_);
    return BuildOutcome::Shown;
  }
  return watch.endedByUser ? BuildOutcome::EndedByUser : BuildOutcome::NothingToDefine;
}

std::string NothingToDefineText(const CardInventory& cards) {
  std::string numbers;
  int shown = 0;
  for (const Card& card : cards.Cards()) {
    if (card.play) continue;
    for (const TBankEntry& bank : card.entry.banks) {
      if (bank.number >= 0 && bank.number <= 128) continue;
      // Counts every bank outside 0 to 128 but names only the first three. Banks 129, 200, 300 and
      // 400 of card X give "bank 129 of X, bank 200 of X, bank 300 of X", and the count of 4 then
      // adds ", ...".
      if (shown++ < 3)
        numbers += (numbers.empty() ? "bank " : ", bank ") + std::to_string(bank.number) + " of " + card.entry.name;
    }
  }
  if (numbers.empty()) return NothingToDefineMessage;
  if (shown > 3) numbers += ", ...";
  return std::string(NothingToDefineMessage) + "\nNo patch is named at a bank number above 128 or below 0: " + numbers;
}

std::string TMainCommands::CopyText(bool treeShown) const {
  if (!treeShown) return std::string(lines_.Text());
  return cards_ ? cards_->BanksText() : std::string();
}

std::optional<std::string_view> TMainCommands::SaveText() const {
  // The constructor fills the lines with the example, so lines alone don't prove a build; the card
  // test keeps the example from being saved.
  if (!HasCards() || lines_.Empty()) return std::nullopt;
  return lines_.Text();
}

std::string TMainCommands::CardTip(int i) const {
  std::string tip;
  if (cards_ && i >= 0 && i < cards_->CardCount())
    if (const std::string& source = cards_->Cards()[static_cast<std::size_t>(i)].origin.source; !source.empty())
      tip = SynthCardTip(source);
  // Checked apart from the card count, because warnings_ has entries only after a build that gave
  // lines.
  if (i >= 0 && static_cast<std::size_t>(i) < warnings_.size())
    for (const std::string& warning : warnings_[static_cast<std::size_t>(i)]) tip += (tip.empty() ? "" : "\n") + warning;
  return tip;
}

std::vector<TreeCard> TMainCommands::Tree() const {
  std::vector<TreeCard> tree;
  if (!cards_) return tree;
  for (const Card& card : cards_->Cards()) {
    TreeCard& node = tree.emplace_back(TreeCard{card.entry.name, {}, card.origin.source});
    for (const TBankEntry& bank : card.entry.banks) node.banks.push_back(BankNumberText(bank.number) + " - " + bank.path);
  }
  return tree;
}
