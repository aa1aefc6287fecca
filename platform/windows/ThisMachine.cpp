// The machine on Windows: the real registry, LoadLibraryA, the system
// directory and GetFileAttributesA.

#define NOMINMAX
#define WIN32_LEAN_AND_MEAN
#include <windows.h>

#include <vector>

#include "platform/Machine.h"

namespace {

class WindowsKey final : public RegistryKey {
 public:
  WindowsKey(HKEY key, bool owned) : key_(key), owned_(owned) {}
  ~WindowsKey() override {
    if (owned_) RegCloseKey(key_);
  }
  WindowsKey(const WindowsKey&) = delete;
  WindowsKey& operator=(const WindowsKey&) = delete;

  std::unique_ptr<RegistryKey> Open(std::string_view path) const override {
    HKEY key = nullptr;
    if (RegOpenKeyExA(key_, std::string(path).c_str(), 0, KEY_READ, &key) != ERROR_SUCCESS) return nullptr;
    return std::make_unique<WindowsKey>(key, true);
  }

  std::optional<std::size_t> DataSize(std::string_view name) const override {
    DWORD size = 0;
    if (RegQueryValueExA(key_, std::string(name).c_str(), nullptr, nullptr, nullptr, &size) != ERROR_SUCCESS)
      return std::nullopt;
    return size;
  }

  // The data may have grown since its size was asked: that read fails.
  std::optional<RegistryValue> Read(std::string_view name) const override {
    const std::optional<std::size_t> size = DataSize(name);
    if (!size) return std::nullopt;
    RegistryValue value;
    value.data.resize(*size);
    DWORD type = 0;
    DWORD length = static_cast<DWORD>(*size);
    if (RegQueryValueExA(key_, std::string(name).c_str(), nullptr, &type,
                         reinterpret_cast<BYTE*>(value.data.data()), &length) != ERROR_SUCCESS)
      return std::nullopt;
    value.type = type;
    value.data.resize(length);
    return value;
  }

  std::optional<std::vector<std::string>> ValueNames() const override {
    DWORD count = 0, longest = 0;
    if (RegQueryInfoKeyA(key_, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, &count, &longest, nullptr,
                         nullptr, nullptr) != ERROR_SUCCESS)
      return std::nullopt;
    std::vector<std::string> names;
    for (DWORD i = 0; i < count; ++i) {
      std::string name(longest + 1, '\0');
      DWORD length = longest + 1;
      // A value removed meanwhile ends the list.
      if (RegEnumValueA(key_, i, name.data(), &length, nullptr, nullptr, nullptr, nullptr) != ERROR_SUCCESS) break;
      name.resize(length);
      names.push_back(name);
    }
    return names;
  }

 private:
  HKEY key_;
  bool owned_;
};

class WindowsLibrary final : public Library {
 public:
  explicit WindowsLibrary(HMODULE module) : module_(module) {}
  ~WindowsLibrary() override { FreeLibrary(module_); }
  WindowsLibrary(const WindowsLibrary&) = delete;
  WindowsLibrary& operator=(const WindowsLibrary&) = delete;

  Entry Find(const char* name) const override { return reinterpret_cast<Entry>(GetProcAddress(module_, name)); }

 private:
  HMODULE module_;
};

class WindowsMachine final : public Machine {
 public:
  std::unique_ptr<RegistryKey> LocalMachine() override {
    return std::make_unique<WindowsKey>(HKEY_LOCAL_MACHINE, false);
  }

  std::unique_ptr<RegistryKey> CurrentUser() override { return std::make_unique<WindowsKey>(HKEY_CURRENT_USER, false); }

  std::unique_ptr<Library> OpenLibrary(const std::string& name) override {
    HMODULE module = LoadLibraryA(name.c_str());
    if (!module) return nullptr;
    return std::make_unique<WindowsLibrary>(module);
  }

  // LoadLibraryA's search, as far as it concerns a user.
  std::string LibraryPlaces(const std::string& name) override {
    return name + " in the program's folder, " + SystemDirectory() + " or a folder of the PATH";
  }

  std::optional<std::string> Environment(const std::string& name) override {
    const DWORD size = GetEnvironmentVariableA(name.c_str(), nullptr, 0);
    if (size == 0) return std::nullopt;
    std::string value(size, '\0');
    const DWORD length = GetEnvironmentVariableA(name.c_str(), value.data(), size);
    if (length >= size) return std::nullopt;
    value.resize(length);
    return value;
  }

  std::string SystemDirectory() override {
    char folder[MAX_PATH + 1] = {};
    const UINT length = GetSystemDirectoryA(folder, MAX_PATH + 1);
    return length <= MAX_PATH ? std::string(folder, length) : std::string();
  }

  std::optional<std::string> FindFile(const std::string& path) override {
    if (GetFileAttributesA(path.c_str()) == INVALID_FILE_ATTRIBUTES) return std::nullopt;
    return path;
  }
};

}  // namespace

std::unique_ptr<Machine> ThisMachine() { return std::make_unique<WindowsMachine>(); }
