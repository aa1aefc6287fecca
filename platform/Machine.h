#pragma once
// What card detection takes from the machine it runs on: the registry, the
// card software's library, the environment, the system directory and the
// file test. The window and the command line ask ThisMachine(); tests build
// their own.

#include <memory>
#include <optional>
#include <string>

#include "platform/Library.h"
#include "registry/Registry.h"

class Machine {
 public:
  virtual ~Machine() = default;
  // HKEY_LOCAL_MACHINE, read only.
  virtual std::unique_ptr<RegistryKey> LocalMachine() = 0;
  // HKEY_CURRENT_USER, read only; nothing where the user's settings are
  // files rather than a registry (Linux).
  virtual std::unique_ptr<RegistryKey> CurrentUser() { return nullptr; }
  // The library by its Windows name ("AWEMAN32.DLL"), or nothing when it
  // cannot be loaded.
  virtual std::unique_ptr<Library> OpenLibrary(const std::string& name) = 0;
  // Where OpenLibrary looks for the library, as a user would look.
  virtual std::string LibraryPlaces(const std::string& name) { return name; }
  // An environment variable, or nothing when it is not set.
  virtual std::optional<std::string> Environment(const std::string& name) = 0;
  // The folder where the system keeps its synthesizer banks.
  virtual std::string SystemDirectory() = 0;
  // The path of whatever exists at path (a directory too), or nothing. The
  // answer may differ from path in the case of its letters.
  virtual std::optional<std::string> FindFile(const std::string& path) = 0;
};

// The machine the program runs on. On Linux its registry is read now, from
// the file $BANKSCRIBER_REGISTRY names, else from Wine's system.reg
// ($WINEPREFIX, else ~/.wine) when there is one, else it is empty; a file
// that cannot be read or is malformed throws RegistryFileError.
std::unique_ptr<Machine> ThisMachine();
// The file ThisMachine() reads the registry from, which no save may replace;
// empty for none, and where the registry is the system's own (Windows).
std::string MachineRegistryFile();

// One text value of a key below HKEY_LOCAL_MACHINE (a leading backslash is
// allowed), or nothing when the key does not open. A value that is not text
// throws ERegistryException.
std::optional<std::string> ReadMachineText(Machine& machine, const std::string& key, const std::string& valueName);
