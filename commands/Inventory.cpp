/*
 * Gathers the machine's cards into one inventory and derives two lists from whatever inventory it
 * is handed: the input files and the collision warnings. Nothing is kept between calls, so both
 * lists describe the cards only as they were at the call.
 */
#include "commands/Inventory.h"

#include "cards/UserCards.h"
#include "commands/SaveRules.h"
#include "ins/FontPresets.h"
#include "platform/Machine.h"

CardFiles MachineCardFiles() { return {UserCardsPath(), MachineRegistryFile()}; }

std::unique_ptr<CardInventory> MachineInventory(CardInventory detected, std::vector<TCardEntry> own) {
  auto cards = std::make_unique<CardInventory>(std::move(detected));
  cards->Add(CardInventory(std::move(own)));
  return cards;
}

InputFiles InventoryInputFiles(const CardInventory& cards, const CardFiles& files) {
  InputFiles inputs = BankInputFiles(cards.Cards());
  for (std::string& settings : cards.SettingsFiles()) inputs.push_back({std::move(settings), SynthSettingsFileKind});
  if (!files.userCards.empty()) inputs.push_back({files.userCards, CardsFileKind});
  if (!files.registry.empty()) inputs.push_back({files.registry, RegistryFileKind});
  return inputs;
}

std::vector<std::vector<std::string>> InventoryWarnings(const CardInventory& cards) {
  std::vector<std::vector<std::string>> warnings;
  // A card without collisions still gets its own entry, so that index i here is card i of the
  // inventory; CardTip looks warnings up by that index.
  for (const Card& card : cards.Cards()) warnings.push_back(CollisionWarnings(card.entry));
  return warnings;
}
