#pragma once
// What a main window needs from the machine: detection of its cards, the
// document builder, and Cakewalk's document command from its registry.

#include <functional>
#include <optional>
#include <string>

#include "cards/MachineCards.h"
#include "commands/MainCommands.h"
#include "ins/ProgramVersion.h"

// The window's caption; the two blanks are part of it.
inline constexpr const char* MainCaption = "  Bankscriber v" BANKSCRIBER_VERSION;

struct MainServices {
  MakeInventory makeInventory;
  BuildText buildText;
  // The text of Cakewalk's document open command; nothing when its key does
  // not open.
  std::function<std::optional<std::string>()> cakewalkCommand;
  // The folder that holds the program file, with its final separator.
  std::string programFolder;
  // The file that keeps the user's own cards; empty for none.
  std::string userCardsFile;
  // The user's documents folder, with its final separator; empty for none.
  std::string documentsFolder;
  // The file that keeps the save dialog's last folder and type across runs;
  // empty for none.
  std::string saveMemoryFile;
  // The file detection reads the registry from; empty for none (Windows).
  std::string registryFile;
  // What detection looks for and where, shown when it finds nothing; unset
  // for nothing to say.
  std::function<LookedFor()> lookedFor;
};

// The services of the machine the program runs on, for a program kept in
// programFolder.
MainServices MachineServices(std::string programFolder);
