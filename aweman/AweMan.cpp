// The card software's manager library for machines without the card
// software: it reports the devices the registry lists under
// HKEY_LOCAL_MACHINE\SOFTWARE\Bankscriber\AWEMAN32, one key per device
// named by its index from 0 ("0", "1", ...), each holding the text values
// "DeviceName" and "RegKey" (the key of the card's settings). The devices
// end at the first index without a key. A device key without "RegKey"
// cannot be described.

#include <algorithm>
#include <cstring>
#include <string>

#include "platform/AweManager.h"
#ifdef _WIN32
#include "platform/Machine.h"
#else
#include "registry/RegistrySource.h"
#endif

namespace {

constexpr const char* DevicesKey = "\\SOFTWARE\\Bankscriber\\AWEMAN32";
constexpr std::uint32_t MaxDevices = 65535;  // the count is 16 bits wide

enum Result : std::uint32_t { Done = 0, NoSuchDevice = 1, RecordTooSmall = 2, Failed = 3, UnknownFunction = 4 };

std::string DeviceKey(std::uint32_t index) { return std::string(DevicesKey) + "\\" + std::to_string(index); }

#ifdef _WIN32
// Windows keeps the registry itself.
std::unique_ptr<RegistryKey> LocalMachine() { return ThisMachine()->LocalMachine(); }
#else
// The registry file is read once for the calls of one detection, and again
// when it changes, not once per call: a detection asks once per device.
MachineRegistryCache registryCache;
std::unique_ptr<RegistryKey> LocalMachine() { return RegistryTree::Root(registryCache.Read()); }
#endif

std::uint16_t DeviceCount() {
  TRegistry registry(LocalMachine());
  std::uint32_t count = 0;
  while (count < MaxDevices && registry.OpenKeyReadOnly(DeviceKey(count))) ++count;
  return static_cast<std::uint16_t>(count);
}

// Text longer than its field is cut at the field's end, without a NUL.
template <std::size_t N>
void SetField(char (&field)[N], const std::string& text) {
  std::memset(field, 0, N);
  std::memcpy(field, text.data(), std::min(text.size(), N));
}

Result Describe(std::uint32_t index, TAweDeviceInfo& info) {
  if (RecordSize(info) < AweDeviceInfoSize) return RecordTooSmall;
  TRegistry registry(LocalMachine());
  if (index >= MaxDevices || !registry.OpenKeyReadOnly(DeviceKey(index))) return NoSuchDevice;
  if (!registry.ValueExists("RegKey")) return NoSuchDevice;
  SetField(info.DeviceName, registry.ReadString("DeviceName"));
  SetField(info.RegKey, registry.ReadString("RegKey"));
  return Done;
}

}  // namespace

extern "C" __attribute__((visibility("default"))) std::uint32_t AWE_CALL AWEManager(std::uint32_t /*reserved*/,
                                                                                   std::uint32_t function,
                                                                                   std::uintptr_t param1,
                                                                                   std::uintptr_t param2) noexcept {
  // Nothing may leave the library: a registry that cannot be read is a
  // failed call.
  try {
    switch (function) {
      case amGetDeviceCount:
        if (param1 == 0) return Failed;
        *reinterpret_cast<std::uint16_t*>(param1) = DeviceCount();
        return Done;
      case amGetDeviceInfo:
        if (param2 == 0) return Failed;
        return Describe(static_cast<std::uint32_t>(param1), *reinterpret_cast<TAweDeviceInfo*>(param2));
      default:
        return UnknownFunction;
    }
  } catch (...) {
    return Failed;
  }
}
