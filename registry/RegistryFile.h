#pragma once
// The registry read from a text file: the export format of the registry
// editor ("REGEDIT4" and "Windows Registry Editor Version 5.00") or Wine's
// own system.reg, whose keys lie below HKEY_LOCAL_MACHINE. Only
// HKEY_LOCAL_MACHINE and HKEY_CLASSES_ROOT (its Software\Classes) are kept;
// keys of the other roots are checked and passed over.

#include <cstddef>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include "registry/RegistryTree.h"

// A file that cannot be read or is not a registry file; the message names
// the file and, for a malformed line, its number.
class RegistryFileError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The largest registry file read: Wine's own system.reg is a few MB.
inline constexpr std::size_t MaxRegistryFileSize = std::size_t{256} << 20;

// Reads a regular file of at most MaxRegistryFileSize bytes; a FIFO, a
// device or a larger file is refused without waiting or reading on.
std::shared_ptr<const RegistryTree> ReadRegistryFile(const std::string& path);

// The same for bytes already read; fileName only names them in messages.
std::shared_ptr<const RegistryTree> ParseRegistryFile(std::string_view bytes, const std::string& fileName);
