#pragma once
// Where the registry of a Linux machine comes from: the registry file that
// $BANKSCRIBER_REGISTRY names, else Wine's system.reg ($WINEPREFIX, else
// ~/.wine) when there is one, else nothing, which is an empty registry.

#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "registry/RegistryTree.h"

// The registry file, or empty for none.
std::string MachineRegistryFileName();

// The machine's registry, read now. Throws RegistryFileError for a file that
// cannot be read or is malformed.
std::shared_ptr<const RegistryTree> ReadMachineRegistry();

// The machine's registry for a caller that asks many times over: the file is
// read again only when it is another one or has changed (its device, inode,
// size, or modification or change time) since it was last read.
class MachineRegistryCache {
 public:
  std::shared_ptr<const RegistryTree> Read();

  struct Stamp {
    std::string path;
    unsigned long long device = 0, inode = 0, size = 0;
    long long modified = 0, changed = 0;  // nanoseconds
    bool operator==(const Stamp&) const = default;
  };

 private:
  std::mutex mutex_;
  std::optional<Stamp> stamp_;
  std::shared_ptr<const RegistryTree> tree_;
};
