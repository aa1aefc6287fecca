#include "commands/MainServices.h"

#include "cards/MachineCards.h"
#include "cards/UserCards.h"
#include "commands/SaveRules.h"

MainServices MachineServices(std::string programFolder) {
  MainServices services;
  services.buildText = BuildDocument;
  services.programFolder = std::move(programFolder);
  services.userCardsFile = UserCardsPath();

  // The machine is taken anew for every detection and every look-up, so that
  // a changed registry shows at the next Banks command.
  services.makeInventory = [](Prompt& prompt) { return DetectMachineCards(*ThisMachine(), prompt); };
  services.cakewalkCommand = [] { return ReadMachineText(*ThisMachine(), CakewalkCommandKey, ""); };
  return services;
}
