// The machine on Linux: the registry from a registry file, the manager
// library as a shared object, the synthesizer banks in the shared sounds
// folder of Debian's SoundFont packages.

#include "base/Environment.h"
#include "platform/FileLookup.h"
#include "platform/Machine.h"
#include "platform/ProgramFolder.h"
#include "platform/SharedLibrary.h"
#include "registry/RegistrySource.h"

namespace {

class LinuxMachine final : public Machine {
 public:
  LinuxMachine() : registry_(ReadMachineRegistry()) {}

  std::unique_ptr<RegistryKey> LocalMachine() override { return RegistryTree::Root(registry_); }

  // Beside the program, as in the build tree, else in the private library
  // folder of an installed program (its path from the program's folder is
  // set by the build).
  std::unique_ptr<Library> OpenLibrary(const std::string& name) override {
    const std::string folder = ProgramFolder();
    if (folder.empty()) return LoadSharedLibrary(name, std::string());
    return LoadSharedLibrary(name, {folder, folder + BANKSCRIBER_PRIVATE_LIBRARY_FOLDER});
  }

  std::string LibraryPlaces(const std::string& name) override {
    const std::string file = SharedLibraryFileName(name);
    return ProgramFolder() + file + " or " + file + " on the library path";
  }

  std::optional<std::string> Environment(const std::string& name) override { return EnvironmentVariable(name.c_str()); }

  // Debian's SoundFont packages install into /usr/share/sounds/sf2;
  // BANKSCRIBER_SYSTEM_DIRECTORY names another folder.
  std::string SystemDirectory() override {
    const std::string folder = EnvironmentText("BANKSCRIBER_SYSTEM_DIRECTORY");
    return folder.empty() ? "/usr/share/sounds/sf2" : folder;
  }

  std::optional<std::string> FindFile(const std::string& path) override { return FindPathIgnoringCase(path); }

 private:
  std::shared_ptr<const RegistryTree> registry_;
};

}  // namespace

std::unique_ptr<Machine> ThisMachine() { return std::make_unique<LinuxMachine>(); }

std::string MachineRegistryFile() { return MachineRegistryFileName(); }
