// The machine on Windows: the real registry, LoadLibraryA, the system
// directory and the file test. Names and text values come out as UTF-8:
// through the wide calls where the system has them, else converted from the
// ANSI code page.

#include <vector>

#include "platform/Machine.h"
#include "platform/windows/SystemText.h"
#include "platform/windows/WindowsFileCalls.h"

namespace {

// The types whose data are letters and need conversion; numbers and binary data must keep their
// bytes.
bool IsText(DWORD type) { return type == REG_SZ || type == REG_EXPAND_SZ || type == REG_MULTI_SZ; }

// Text data as UTF-8, its NULs kept; other data as it is.
std::string DataAsUtf8(DWORD type, std::string data, bool wide) {
  if (!IsText(type)) return data;
  if (!wide) return Utf8FromAnsi(data);
  // The registry counts bytes, the view counts UTF-16 units: 8 bytes are 4 units, and an odd last
  // byte is left out.
  return Utf8Text(std::wstring_view(reinterpret_cast<const wchar_t*>(data.data()), data.size() / sizeof(wchar_t)));
}

// A registry key whose names and values pass as UTF-8. Each query tries the wide call first and
// goes to the ANSI call only if the wide one is absent or answers ERROR_CALL_NOT_IMPLEMENTED; any
// other failure is taken as the answer.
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
    // Starting from this error sends an absent wide call down the same path as a stub.
    LONG opened = ERROR_CALL_NOT_IMPLEMENTED;
    if (const auto openW = FileCalls().openKeyW) opened = openW(key_, WideText(path).c_str(), 0, KEY_READ, &key);
    if (opened == ERROR_CALL_NOT_IMPLEMENTED) {
      const std::optional<std::string> ansi = AnsiText(path);
      // A path the code page cannot spell cannot be asked for by the ANSI call, so the key counts
      // as not there.
      if (!ansi) return nullptr;
      opened = RegOpenKeyExA(key_, ansi->c_str(), 0, KEY_READ, &key);
    }
    if (opened != ERROR_SUCCESS) return nullptr;
    // A key opened here belongs to the new object, which closes it.
    return std::make_unique<WindowsKey>(key, true);
  }

  std::optional<std::size_t> DataSize(std::string_view name) const override {
    // The whole value is read because the size must be that of the converted data: "é" with its
    // NUL takes 4 bytes in UTF-16 but 3 in UTF-8.
    const std::optional<RegistryValue> value = Read(name);
    if (!value) return std::nullopt;
    return value->data.size();
  }

  // The data may have grown since its size was asked: that read fails.
  std::optional<RegistryValue> Read(std::string_view name) const override {
    if (const auto queryW = FileCalls().queryValueW) {
      const std::wstring wideName = WideText(name);
      DWORD size = 0, type = 0;
      // Without a buffer the call gives only the type and the size in bytes.
      LONG answer = queryW(key_, wideName.c_str(), nullptr, &type, nullptr, &size);
      if (answer != ERROR_CALL_NOT_IMPLEMENTED) {
        if (answer != ERROR_SUCCESS) return std::nullopt;
        std::string data(size, '\0');
        answer = queryW(key_, wideName.c_str(), nullptr, &type, reinterpret_cast<BYTE*>(data.data()), &size);
        if (answer != ERROR_SUCCESS) return std::nullopt;
        // The second call sets the size to what it really wrote, which is less if the value has
        // shrunk since.
        data.resize(size);
        return RegistryValue{type, DataAsUtf8(type, std::move(data), true)};
      }
    }
    // Reached when the wide call is absent or a stub.
    const std::optional<std::string> ansiName = AnsiText(name);
    if (!ansiName) return std::nullopt;
    DWORD size = 0, type = 0;
    if (RegQueryValueExA(key_, ansiName->c_str(), nullptr, nullptr, nullptr, &size) != ERROR_SUCCESS)
      return std::nullopt;
    std::string data(size, '\0');
    if (RegQueryValueExA(key_, ansiName->c_str(), nullptr, &type, reinterpret_cast<BYTE*>(data.data()), &size) !=
        ERROR_SUCCESS)
      return std::nullopt;
    data.resize(size);
    return RegistryValue{type, DataAsUtf8(type, std::move(data), false)};
  }

  // Nothing means that the key could not be queried; a key without values gives an empty list.
  std::optional<std::vector<std::string>> ValueNames() const override {
    const WindowsFileCalls& calls = FileCalls();
    DWORD count = 0, longest = 0;
    if (calls.queryKeyW && calls.enumValueW) {
      const LONG answer = calls.queryKeyW(key_, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, &count,
                                          &longest, nullptr, nullptr, nullptr);
      if (answer != ERROR_CALL_NOT_IMPLEMENTED) {
        if (answer != ERROR_SUCCESS) return std::nullopt;
        std::vector<std::string> names;
        for (DWORD i = 0; i < count; ++i) {
          // The longest name is counted without its NUL, so the buffer needs one more.
          std::wstring name(longest + 1, L'\0');
          // Set anew for each value: the call takes the buffer's size here and leaves the name's
          // length without the NUL.
          DWORD length = longest + 1;
          // A value removed meanwhile ends the list.
          if (calls.enumValueW(key_, i, name.data(), &length, nullptr, nullptr, nullptr, nullptr) != ERROR_SUCCESS)
            break;
          names.push_back(Utf8Text(std::wstring_view(name.data(), length)));
        }
        return names;
      }
    }
    // The same walk through the ANSI calls, with each name converted from the code page.
    if (RegQueryInfoKeyA(key_, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, &count, &longest, nullptr,
                         nullptr, nullptr) != ERROR_SUCCESS)
      return std::nullopt;
    std::vector<std::string> names;
    for (DWORD i = 0; i < count; ++i) {
      std::string name(longest + 1, '\0');
      DWORD length = longest + 1;
      if (RegEnumValueA(key_, i, name.data(), &length, nullptr, nullptr, nullptr, nullptr) != ERROR_SUCCESS) break;
      names.push_back(Utf8FromAnsi(std::string_view(name.data(), length)));
    }
    return names;
  }

 private:
  HKEY key_;
  // False for the predefined roots, which this object did not open and must not close.
  bool owned_;
};

// Owns a loaded library and frees it at the end, so an entry from Find must not be called after
// this object is gone.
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

// Gives out the two registry roots as keys that are not owned, and libraries and opened keys as
// objects that release what they hold. It has no state of its own.
class WindowsMachine final : public Machine {
 public:
  std::unique_ptr<RegistryKey> LocalMachine() override {
    return std::make_unique<WindowsKey>(HKEY_LOCAL_MACHINE, false);
  }

  std::unique_ptr<RegistryKey> CurrentUser() override { return std::make_unique<WindowsKey>(HKEY_CURRENT_USER, false); }

  std::unique_ptr<Library> OpenLibrary(const std::string& name) override {
    HMODULE module = LoadLibraryA(name.c_str());
    // A failed load gives null, so a WindowsLibrary always holds a real module.
    if (!module) return nullptr;
    return std::make_unique<WindowsLibrary>(module);
  }

  // LoadLibraryA's search, as far as it concerns a user.
  std::string LibraryPlaces(const std::string& name) override {
    return name + " in the program's folder, " + SystemDirectory() + " or a folder of the PATH";
  }

  std::optional<std::string> Environment(const std::string& name) override {
    if (const auto environmentW = FileCalls().environmentW) {
      const std::wstring wideName = WideText(name);
      // Cleared first, because the result 0 is judged by the last error: a "not implemented" left
      // by an earlier call would wrongly lead to the ANSI query.
      SetLastError(ERROR_SUCCESS);
      const DWORD size = environmentW(wideName.c_str(), nullptr, 0);
      // A size of 0 from a working call means no such variable; from a stub it leads on to the
      // ANSI query.
      if (size == 0 && GetLastError() != ERROR_CALL_NOT_IMPLEMENTED) return std::nullopt;
      if (size > 0) {
        std::wstring value(size, L'\0');
        const DWORD length = environmentW(wideName.c_str(), value.data(), size);
        // The size asked for counts the NUL, the length copied does not: "abc" gives 4, then 3. A
        // length that is not smaller means that the variable has grown in between, and the buffer
        // holds no usable value.
        if (length >= size) return std::nullopt;
        return Utf8Text(std::wstring_view(value.data(), length));
      }
    }
    const DWORD size = GetEnvironmentVariableA(name.c_str(), nullptr, 0);
    if (size == 0) return std::nullopt;
    std::string value(size, '\0');
    const DWORD length = GetEnvironmentVariableA(name.c_str(), value.data(), size);
    if (length >= size) return std::nullopt;
    // Drops the closing NUL that the size included.
    value.resize(length);
    return Utf8FromAnsi(value);
  }

  std::string SystemDirectory() override {
    if (const auto systemDirectoryW = FileCalls().systemDirectoryW) {
      wchar_t folder[MAX_PATH + 1] = {};
      const UINT length = systemDirectoryW(folder, MAX_PATH + 1);
      // A length above MAX_PATH is the size that would be needed, not a name. That and 0 both lead
      // on to the ANSI call.
      if (length > 0 && length <= MAX_PATH) return Utf8Text(std::wstring_view(folder, length));
    }
    char folder[MAX_PATH + 1] = {};
    const UINT length = GetSystemDirectoryA(folder, MAX_PATH + 1);
    // A folder too long for the buffer gives an empty string here, as there is no further call to
    // try.
    return length <= MAX_PATH ? Utf8FromAnsi(std::string_view(folder, length)) : std::string();
  }

  std::optional<std::string> FindFile(const std::string& path) override {
    // The path counts as found when its attributes can be read; it is returned as it was given,
    // with no search in other folders.
    if (FileAttributesAt(path) == INVALID_FILE_ATTRIBUTES) return std::nullopt;
    return path;
  }
};

}  // namespace

// Each call makes a new object, which the caller owns.
std::unique_ptr<Machine> ThisMachine() { return std::make_unique<WindowsMachine>(); }

std::string MachineRegistryFile() { return {}; }
