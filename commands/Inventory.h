#pragma once
// What the window's Banks command and the command line's --detect gather,
// in one place so that the two list the same: the machine's cards, the files
// they are kept in, the inputs no save may replace and the warnings of
// banks that collide.

#include <memory>
#include <string>
#include <vector>

#include "cards/CardInventory.h"
#include "platform/InputFiles.h"

// Where the machine's cards are kept besides what detection reads.
struct CardFiles {
  std::string userCards;  // the user's own cards file; empty for none
  std::string registry;   // the registry file detection reads; empty for none (Windows)
};
CardFiles MachineCardFiles();

// The machine's cards as they are listed: the detected ones, then the
// user's own.
std::unique_ptr<CardInventory> MachineInventory(CardInventory detected, std::vector<TCardEntry> own);

// Every file the cards' text or listing is made from, each an input no save
// may replace: the bank files, the synthesizers' settings files, then the
// files the machine's cards are kept in.
InputFiles InventoryInputFiles(const CardInventory& cards, const CardFiles& files);

// For each card, the warnings of its banks that give one bank and program.
std::vector<std::vector<std::string>> InventoryWarnings(const CardInventory& cards);
