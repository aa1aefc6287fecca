#pragma once
// Card detection: the card software's manager library names the devices and
// the registry key of each one's settings; each card's banks come from there.

#include <memory>

#include "cards/CardInventory.h"
#include "platform/Machine.h"
#include "platform/Prompt.h"

// The inventory of the machine's cards, possibly without any. A library that
// does not load gives none, and is no error: most machines have no card
// software (WhatWasLookedFor says it when nothing at all is found). Any
// exception of the bank discovery ends the whole detection; nothing of it
// is kept and the library is released.
std::unique_ptr<CardInventory> DetectCards(Machine& machine, Prompt& prompt);
