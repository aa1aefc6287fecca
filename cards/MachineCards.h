#pragma once
// Every card of the machine in the order they are shown: the AWE cards, then
// the software synthesizers' SoundFont lists.

#include <memory>

#include "cards/CardInventory.h"
#include "platform/Machine.h"
#include "platform/Prompt.h"

std::unique_ptr<CardInventory> DetectMachineCards(Machine& machine, Prompt& prompt);

// What detection looked for and where, said when it found nothing: a first
// line, then one line per place, the user's own cards file last.
struct LookedFor {
  // The card software loads but knows no card: the example of a card is
  // then of use.
  bool cardSoftware = false;
  std::vector<std::string> lines;
};
LookedFor WhatWasLookedFor(Machine& machine, const std::string& userCardsFile);
