#include "qt/MachineServices.h"

#include <QCoreApplication>

#include "cards/Detection.h"
#include "cards/UserCards.h"
#include "commands/SaveRules.h"

MainServices MachineServices() {
  MainServices services;
  services.buildText = BuildDocument;
  services.programFolder = QCoreApplication::applicationDirPath().toStdString() + "/";
  services.userCardsFile = UserCardsPath();

  // The machine is taken anew for every detection and every look-up, so that
  // a changed registry file shows at the next Banks command.
  services.makeInventory = [](Prompt& prompt) { return DetectCards(*ThisMachine(), prompt); };
  services.cakewalkCommand = [] { return ReadMachineText(*ThisMachine(), CakewalkCommandKey, ""); };
  return services;
}
