// The changes a user makes to their own cards.

#include <algorithm>
#include <set>

#include "cards/UserCards.h"
#include "commands/UserCardCommands.h"

namespace {

// The lowest bank numbers from 0 up that the card does not use yet.
std::vector<std::int32_t> FreeNumbers(const TCardEntry& card, std::size_t count) {
  // A set folds duplicate numbers together. With banks 0, 1 and 3 in use and two numbers wanted,
  // the count from 0 skips those three and gives 2 and 4. Gaps are filled first, and the result is
  // ascending without repeats.
  std::set<std::int32_t> used;
  for (const TBankEntry& bank : card.banks) used.insert(bank.number);
  std::vector<std::int32_t> free;
  for (std::int32_t number = 0; free.size() < count; ++number)
    if (!used.contains(number)) free.push_back(number);
  return free;
}

// Strips spaces and tabs only. The result is a view into the caller's text, so it must not outlive
// that text; blank text gives an empty view.
std::string_view Trimmed(std::string_view text) {
  const std::size_t first = text.find_first_not_of(" \t");
  if (first == text.npos) return {};
  return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

}  // namespace

bool TUserCardCommands::AddBankFiles(int card, const std::vector<std::string>& paths, Prompt& prompt) {
  if (paths.empty()) return false;
  const bool existing = IsUserCard(card);
  // The edit captures this by reference: Change moves it to the card's present place before the
  // edit uses it, so the edit must index with at.card and not with card.
  TreePlace at{card};
  return Change(
      [&](std::vector<TCardEntry>& cards) -> std::string {
        // Every path is checked before the first bank is added, so one bad path refuses the whole
        // list.
        for (const std::string& path : paths)
          if (std::string why = WhyPathCannotBeKept(path); !why.empty()) return "Can't add " + path + "\n" + why;
        if (cards.empty()) cards.push_back({FirstUserCardName, {}});
        // The line above ensures that back() has a card to return when no user card was chosen.
        TCardEntry& target = existing ? cards[UserIndex(at.card)] : cards.back();
        const std::size_t room = MaxCardBanks - target.banks.size();
        if (paths.size() > room)
          return "A card holds at most 256 banks: \"" + target.name + "\" has room for " + std::to_string(room) +
                 " more";
        // Worked out in one go from the banks already there, so that the new banks get numbers
        // that differ from each other too.
        const std::vector<std::int32_t> numbers = FreeNumbers(target, paths.size());
        for (std::size_t i = 0; i < paths.size(); ++i) target.banks.push_back({numbers[i], paths[i]});
        return {};
      },
      prompt, existing ? &at : nullptr);
}

bool TUserCardCommands::NewCard(const std::string& name, Prompt& prompt) {
  return Change(
      [&](std::vector<TCardEntry>& cards) {
        std::string why = WhyNameCannotBeKept(name);
        if (why.empty()) cards.push_back({name, {}});
        return why;
      },
      prompt);
}

bool TUserCardCommands::RenameCard(int card, const std::string& name, Prompt& prompt) {
  if (!IsUserCard(card)) return false;
  TreePlace at{card};
  return Change(
      [&](std::vector<TCardEntry>& cards) {
        std::string why = WhyNameCannotBeKept(name);
        if (why.empty()) cards[UserIndex(at.card)].name = name;
        return why;
      },
      prompt, &at);
}

bool TUserCardCommands::SetBankNumber(TreePlace bank, std::string_view number, Prompt& prompt) {
  if (!IsUserBank(bank)) return false;
  TreePlace at = bank;
  return Change(
      [&](std::vector<TCardEntry>& cards) -> std::string {
        const std::string_view text = Trimmed(number);
        const std::optional<std::int32_t> parsed = ParseBankNumber(text);
        if (!parsed) return BadBankNumberMessage(text);
        // Only the number changes: the bank keeps its position in the card's list, which is not
        // sorted by number.
        cards[UserIndex(at.card)].banks[static_cast<std::size_t>(at.bank)].number = *parsed;
        return {};
      },
      prompt, &at);
}

bool TUserCardCommands::Move(TreePlace place, int step, Prompt& prompt) {
  // A negative bank means the card itself, so the bank test applies only when a bank is named.
  if (!IsUserCard(place.card) || (place.bank >= 0 && !IsUserBank(place))) return false;
  TreePlace at = place;
  return Change(
      [&](std::vector<TCardEntry>& cards) {
        auto move = [step](auto& list, std::size_t from) {
          // Signed arithmetic lets a step up from index 0 give -1, which the range test rejects;
          // an unsigned index would wrap round to a huge value.
          const long to = static_cast<long>(from) + step;
          if (to >= 0 && to < static_cast<long>(list.size())) std::swap(list[from], list[static_cast<std::size_t>(to)]);
        };
        if (at.bank < 0)
          move(cards, UserIndex(at.card));
        else
          move(cards[UserIndex(at.card)].banks, static_cast<std::size_t>(at.bank));
        // A move past either end also returns an empty reason, so it counts as accepted with the
        // order unchanged, not as a refusal.
        return std::string();
      },
      prompt, &at);
}

std::optional<std::string> TUserCardCommands::RemoveQuestion(TreePlace place) const {
  if (place.bank >= 0 || !IsUserCard(place.card)) return std::nullopt;
  // Read from the cards the window holds, without looking at the file, so the count matches those
  // cards.
  const TCardEntry& card = user_[UserIndex(place.card)];
  if (card.banks.empty()) return std::nullopt;
  const std::size_t count = card.banks.size();
  return "Remove the card \"" + card.name + "\" and its " + std::to_string(count) +
         (count == 1 ? " bank file" : " bank files") + " from your cards?\nThe bank files themselves stay on disk.";
}

bool TUserCardCommands::Remove(TreePlace place, Prompt& prompt) {
  if (!IsUserCard(place.card) || (place.bank >= 0 && !IsUserBank(place))) return false;
  TreePlace at = place;
  return Change(
      [&](std::vector<TCardEntry>& cards) {
        // An entry holds its own bank list, so erasing the card takes its banks along; erasing one
        // bank leaves the card, even when it was the last.
        const auto card = cards.begin() + static_cast<long>(UserIndex(at.card));
        if (at.bank < 0)
          cards.erase(card);
        else
          card->banks.erase(card->banks.begin() + at.bank);
        return std::string();
      },
      prompt, &at);
}
