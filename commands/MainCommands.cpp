#include "commands/MainCommands.h"

#include "ins/Formats.h"
#include "ins/PreviewLines.h"

TMainCommands::TMainCommands() {
  for (const std::string& line : StartingPreview()) lines_.Add(line);
}

BanksOutcome TMainCommands::Banks(const MakeInventory& make, Prompt& prompt) {
  // The old inventory goes first: a failing detection leaves none behind.
  cards_.reset();
  cards_ = make(prompt);
  if (!HasCards()) {
    prompt.ShowError(NoCardMessage);
    return BanksOutcome::NoCard;
  }
  std::string listing = cards_->BanksText();
  if (listing == lastBanksText_) return BanksOutcome::Unchanged;
  lastBanksText_ = std::move(listing);
  lines_.Clear();
  return BanksOutcome::Changed;
}

void TMainCommands::Rebuild(int mode, const BuildText& build, Prompt& prompt) {
  lines_.Clear();
  lastMode_ = mode;
  lines_ = PreviewLines(build(*cards_, prompt, mode));
}

std::string TMainCommands::CopyText(bool treeShown) const {
  if (!treeShown) return lines_.Text();
  return cards_ ? cards_->BanksText() : std::string();
}

std::optional<std::string_view> TMainCommands::SaveText() const {
  if (!HasCards() || lines_.Empty()) return std::nullopt;
  return lines_.Text();
}

std::vector<TreeCard> TMainCommands::Tree() const {
  std::vector<TreeCard> tree;
  if (!cards_) return tree;
  for (int i = 0; i < cards_->CardCount(); ++i) {
    const TAweCard& card = cards_->Card(i);
    TreeCard& node = tree.emplace_back(TreeCard{cards_->CardName(i), {}});
    for (int j = 0; j < card.BankCount(); ++j)
      node.banks.push_back(BankNumberText(card.BankNumber(j)) + " - " + card.BankFile(j));
  }
  return tree;
}
