#include "cards/BankDiscovery.h"

#include "cards/SynthBanks.h"
#include "platform/IntegerText.h"
#include "platform/SortNames.h"
#include "platform/SystemConventions.h"

namespace {

// The name without its first character: the letter before the bank number.
// A character outside ASCII is dropped whole.
std::string WithoutFirstCharacter(const std::string& name) {
  std::size_t start = name.empty() ? 0 : 1;
  while (start < name.size() && (static_cast<unsigned char>(name[start]) & 0xC0) == 0x80) ++start;
  return name.substr(start);
}

// Runs read, and makes a failure name the key and the value it read: one
// bad value ends the detection of every card.
template <class Read>
auto InValue(const std::string& key, const std::string& name, const Read& read) {
  const std::string where =
      "Registry key '" + key + "', " + (name.empty() ? "default value" : "value '" + name + "'") + ": ";
  try {
    return read();
  } catch (const EConvertError& error) {
    throw EConvertError(where + error.what());
  } catch (const ERegistryException& error) {
    throw ERegistryException(where + error.what());
  }
}

// The key below HKEY_LOCAL_MACHINE as messages name it.
std::string Below(std::string key, std::string_view path) {
  while (!path.empty() && path.front() == '\\') path.remove_prefix(1);
  while (!path.empty() && path.back() == '\\') path.remove_suffix(1);
  return path.empty() ? key : key + "\\" + std::string(path);
}

// The user banks follow in the text order of their value names, so "B10"
// comes before "B2".
void ReadUserBanks(TRegistry& registry, const std::string& key, const std::string& cardKey,
                   std::vector<TBankEntry>& banks) {
  std::vector<std::string> names = registry.GetValueNames();
  SortIgnoringCase(names);
  for (const std::string& name : names) {
    const std::int32_t number = InValue(key, name, [&] { return StrToInt(WithoutFirstCharacter(name)); });
    std::string path = InValue(key, name, [&] { return registry.ReadString(name); });
    if (banks.size() == MaxCardBanks)
      throw ETooManyBanks("The card at '" + cardKey + "' has more than " + std::to_string(MaxCardBanks) +
                          " banks");
    banks.push_back({number, std::move(path)});
  }
}

}  // namespace

std::vector<TBankEntry> ReadBanks(Machine& machine, const std::string& cardKey) {
  std::vector<TBankEntry> banks;
  TRegistry registry(machine.LocalMachine());
  // When the card key does not open, the keys below are looked for below
  // HKEY_LOCAL_MACHINE itself.
  std::string key = "HKEY_LOCAL_MACHINE";
  if (registry.OpenKeyReadOnly(cardKey)) key = Below(key, cardKey);
  std::string setting = "0";
  if (registry.OpenKeyReadOnly("Settings")) {
    key = Below(key, "Settings");
    setting = InValue(key, "Synthesizer", [&] { return registry.ReadString("Synthesizer"); });
    if (!setting.empty()) {
      const char* name = SynthBankValues[SynthBankIndex(setting)];
      std::string path = InValue(key, name, [&] { return registry.ReadString(name); });
      if (!path.empty()) banks.push_back({0, std::move(path)});
    }
  }
  if (banks.empty()) {
    if (setting.empty()) setting = "0";
    if (FindSynthBank(machine, setting)) banks.push_back({0, setting});
  }
  // Relative to whichever key opened last: the card's "Settings" when it has one.
  if (registry.OpenKeyReadOnly("UserBank")) ReadUserBanks(registry, Below(key, "UserBank"), cardKey, banks);
  return banks;
}

bool FindSynthBank(Machine& machine, std::string& setting) {
  for (;;) {
    const std::size_t index = SynthBankIndex(setting);
    std::vector<std::string> folders;
    if (const auto sound = machine.Environment("SOUND"); sound && !sound->empty())
      folders.push_back(*sound + PathSeparator + "SFBANK");
    folders.push_back(machine.SystemDirectory());
    // Folders are joined as they come: one that ends in a separator gives
    // two in a row.
    for (const std::string& folder : folders)
      for (const char* extension : {".SBK", ".SF2"})
        if (auto found = machine.FindFile(folder + PathSeparator + SynthBankFiles[index] + extension)) {
          setting = std::move(*found);
          return true;
        }
    if (index == 0) return false;
    setting = "0";
  }
}
