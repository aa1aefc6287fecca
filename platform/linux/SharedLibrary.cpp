/*
 * Loads shared objects by their Windows names. LoadSharedLibrary turns the name into a Linux file
 * name, tries the given folders in order, then the loader's own search, and returns null when all
 * fail. The SharedLibrary it returns owns the handle, so entries found through it must not be
 * called once it is destroyed.
 */
#include "platform/SharedLibrary.h"

#include <dlfcn.h>

#include "base/TextCase.h"

namespace {

class SharedLibrary final : public Library {
 public:
  explicit SharedLibrary(void* handle) : handle_(handle) {}
  ~SharedLibrary() override { dlclose(handle_); }
  SharedLibrary(const SharedLibrary&) = delete;
  SharedLibrary& operator=(const SharedLibrary&) = delete;

  Entry Find(const char* name) const override { return reinterpret_cast<Entry>(dlsym(handle_, name)); }

 private:
  void* handle_;
};

// The file in folder, which may end in a separator or not.
std::string InFolder(const std::string& folder, const std::string& file) {
  return folder.ends_with('/') ? folder + file : folder + '/' + file;
}

}  // namespace

std::string SharedLibraryFileName(std::string_view windowsName) {
  // Only the last extension goes: a.b.dll becomes liba.b.so, and a name without a dot is kept
  // whole.
  return "lib" + LowerAscii(windowsName.substr(0, windowsName.rfind('.'))) + ".so";
}

std::unique_ptr<Library> LoadSharedLibrary(std::string_view windowsName, const std::string& firstFolder) {
  return LoadSharedLibrary(windowsName, std::vector<std::string>{firstFolder});
}

std::unique_ptr<Library> LoadSharedLibrary(std::string_view windowsName, const std::vector<std::string>& folders) {
  const std::string file = SharedLibraryFileName(windowsName);
  void* handle = nullptr;
  for (const std::string& folder : folders) {
    // An empty folder is skipped, as InFolder would turn it into the root folder.
    if (!folder.empty()) handle = dlopen(InFolder(folder, file).c_str(), RTLD_NOW | RTLD_LOCAL);
    if (handle) break;
  }
  if (!handle) handle = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!handle) return nullptr;
  return std::make_unique<SharedLibrary>(handle);
}
