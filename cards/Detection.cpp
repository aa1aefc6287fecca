#include "cards/Detection.h"

#include <cstring>

#include "cards/BankDiscovery.h"
#include "platform/AweManager.h"

namespace {

// A text field up to its first NUL, or whole when it has none.
template <std::size_t N>
std::string FieldText(const char (&field)[N]) {
  return std::string(field, strnlen(field, N));
}

std::vector<TCardEntry> EnumerateCards(Machine& machine, AweManagerEntry manager) {
  // A library that does not write the count has no devices to report.
  std::uint16_t count = 0;
  manager(0, amGetDeviceCount, reinterpret_cast<std::uintptr_t>(&count), 0);
  std::vector<TCardEntry> cards;
  // One record serves every device; it is not cleared between calls.
  TAweDeviceInfo info{};
  SetRecordSize(info, AweDeviceInfoSize);
  for (std::uint32_t index = 0; index < count; ++index) {
    if (manager(0, amGetDeviceInfo, index, reinterpret_cast<std::uintptr_t>(&info)) != 0) continue;
    std::vector<TBankEntry> banks = ReadBanks(machine, FieldText(info.RegKey));
    cards.push_back({FieldText(info.DeviceName), std::move(banks)});
  }
  return cards;
}

}  // namespace

std::unique_ptr<CardInventory> DetectCards(Machine& machine, Prompt& /*prompt*/) {
  std::vector<TCardEntry> cards;
  {
    const std::unique_ptr<Library> library = machine.OpenLibrary(AweManagerLibrary);
    // Most machines have no card software: no error, and no card.
    if (!library) return std::make_unique<CardInventory>();
    const auto manager = reinterpret_cast<AweManagerEntry>(library->Find(AweManagerEntryName));
    if (manager) cards = EnumerateCards(machine, manager);
  }
  return std::make_unique<CardInventory>(std::move(cards));
}
