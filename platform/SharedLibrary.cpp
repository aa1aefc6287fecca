/*
 * Loads shared objects through dlopen and finds the running program's folder. LoadSharedLibrary
 * tries the given folder, then the loader's own search, and hands the handle to a SharedLibrary,
 * which closes it when destroyed. Entries got from Find must not be called after that.
 */
#ifndef _WIN32
#include "platform/SharedLibrary.h"

#include <dlfcn.h>
#include <unistd.h>

#include <vector>

#include "platform/TextCase.h"

namespace {

class SharedLibrary final : public Library {
 public:
  explicit SharedLibrary(void* handle) : handle_(handle) {}
  ~SharedLibrary() override { dlclose(handle_); }
  // A copy would close the same handle a second time.
  SharedLibrary(const SharedLibrary&) = delete;
  SharedLibrary& operator=(const SharedLibrary&) = delete;

  Entry Find(const char* name) const override { return reinterpret_cast<Entry>(dlsym(handle_, name)); }

 private:
  void* handle_;
};

}  // namespace

std::string SharedLibraryFileName(std::string_view windowsName) {
  // A name without a dot is kept whole, since substr takes npos as "to the end".
  std::string stem(windowsName.substr(0, windowsName.rfind('.')));
  for (char& c : stem) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
  return "lib" + stem + ".so";
}

std::unique_ptr<Library> LoadSharedLibrary(std::string_view windowsName, const std::string& firstFolder) {
  const std::string file = SharedLibraryFileName(windowsName);
  // RTLD_NOW makes an unresolved function fail here rather than at its first call.
  void* handle = firstFolder.empty() ? nullptr : dlopen((firstFolder + "/" + file).c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!handle) handle = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!handle) return nullptr;
  return std::make_unique<SharedLibrary>(handle);
}

std::string ProgramFolder() {
  std::vector<char> path(4096);
  const ssize_t length = readlink("/proc/self/exe", path.data(), path.size());
  // readlink cuts a long path without an error, so a full buffer counts as failure.
  if (length <= 0 || static_cast<std::size_t>(length) >= path.size()) return {};
  const std::string program(path.data(), static_cast<std::size_t>(length));
  return program.substr(0, program.rfind('/'));
}
#endif
