#include "commands/MainServices.h"

#include "cards/MachineCards.h"
#include "commands/Inventory.h"
#include "commands/SaveMemory.h"
#include "commands/SaveRules.h"
#include "platform/UserFolder.h"

MainServices MachineServices(std::string programFolder) {
  MainServices services;
  services.buildText = BuildDocument;
  services.programFolder = std::move(programFolder);
  CardFiles files = MachineCardFiles();
  services.userCardsFile = std::move(files.userCards);
  services.registryFile = std::move(files.registry);
  services.documentsFolder = UserDocumentsFolder();
  services.saveMemoryFile = SaveMemoryFile(services.userCardsFile);

  // The machine is taken anew for every detection and every look-up, so that
  // a changed registry shows at the next Banks command.
  services.makeInventory = [](Prompt& prompt) { return DetectMachineCards(*ThisMachine(), prompt); };
  services.lookedFor = [file = services.userCardsFile] { return WhatWasLookedFor(*ThisMachine(), file); };
  services.cakewalkCommand = [] { return ReadMachineText(*ThisMachine(), CakewalkCommandKey, ""); };
  return services;
}
