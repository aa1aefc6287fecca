/*
 * Each call opens the key through its own registry object, which ends with the call.
 */
#include "platform/Machine.h"

std::optional<std::string> ReadMachineText(Machine& machine, const std::string& key, const std::string& valueName) {
  TRegistry registry(machine.LocalMachine());
  if (!registry.OpenKeyReadOnly(key)) return std::nullopt;
  return registry.ReadString(valueName);
}
