/*
 * Stands in for the manager library, the environment and the file test, recording what it is
 * asked. OpenLibrary makes a FakeLibrary, which points activeManager at the machine's manager;
 * Find then hands out FakeAweManager, a plain function that can reach its data only through that
 * pointer. So one library may be open at a time, and its machine must outlive it.
 */
#include "FakeMachine.h"

#include <algorithm>
#include <cstring>

#include "platform/AweManager.h"

namespace {

FakeManager* activeManager = nullptr;

template <std::size_t N>
void CopyField(char (&field)[N], const std::string& text) {
  std::memset(field, 0, N);
  // Text as long as the field or longer fills it without a NUL.
  std::memcpy(field, text.data(), std::min(text.size(), N));
}

std::uint32_t AWE_CALL FakeAweManager(std::uint32_t, std::uint32_t function, std::uintptr_t param1,
                                      std::uintptr_t param2) {
  FakeManager& manager = *activeManager;
  if (function == amGetDeviceCount) {
    // Without writesCount the call still succeeds, and the caller's variable stays untouched.
    if (manager.writesCount) *reinterpret_cast<std::uint16_t*>(param1) = static_cast<std::uint16_t>(manager.devices.size());
    return 0;
  }
  if (function != amGetDeviceInfo) return 99;
  auto& info = *reinterpret_cast<TAweDeviceInfo*>(param2);
  // Recorded before the result is looked at, so failed descriptions count too.
  manager.describedIndices.push_back(static_cast<std::uint32_t>(param1));
  manager.recordSizes.push_back(RecordSize(info));
  const FakeDevice& device = manager.devices.at(param1);
  if (device.result != 0) return device.result;
  CopyField(info.DeviceName, device.name);
  CopyField(info.RegKey, device.regKey);
  return 0;
}

class FakeLibrary final : public Library {
 public:
  FakeLibrary(FakeMachine& machine) : machine_(machine) {
    ++machine_.librariesOpen;
    activeManager = &machine_.manager;
  }
  ~FakeLibrary() override {
    --machine_.librariesOpen;
    activeManager = nullptr;
  }
  Entry Find(const char* name) const override {
    if (!machine_.hasEntry || std::strcmp(name, "AWEManager") != 0) return nullptr;
    // The caller must cast this back to the function's own type before calling it.
    return reinterpret_cast<Entry>(&FakeAweManager);
  }

 private:
  FakeMachine& machine_;
};

}  // namespace

std::unique_ptr<Library> FakeMachine::OpenLibrary(const std::string& name) {
  if (!hasLibrary || name != "AWEMAN32.DLL") return nullptr;
  return std::make_unique<FakeLibrary>(*this);
}

std::optional<std::string> FakeMachine::Environment(const std::string& name) {
  const auto found = environment.find(name);
  if (found == environment.end()) return std::nullopt;
  return found->second;
}

std::optional<std::string> FakeMachine::FindFile(const std::string& path) {
  // Recorded before the lookup, so misses are listed as well, in order.
  tested.push_back(path);
  if (!files.count(path)) return std::nullopt;
  return path;
}
