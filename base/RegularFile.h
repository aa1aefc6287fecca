#pragma once
// Opening and reading a regular file. What the path names is checked on the
// opened descriptor, never on the path beforehand, so a file put in its place
// meanwhile cannot pass the check. A FIFO does not keep the reader waiting,
// and a device or a folder is refused; a file that grows while it is read
// is not read past the limit.

#include <cstdint>
#include <string>

#include "base/Descriptor.h"

enum class FileFailure { None, Missing, NotRegular, TooLarge, OpenFailed, ReadFailed };

struct RegularFile {
  Descriptor descriptor;  // open, reading blocks, when failure is None
  std::uint64_t size = 0;
  FileFailure failure = FileFailure::None;
  std::string reason;  // the system's reason for Missing, OpenFailed and ReadFailed
};

RegularFile OpenRegularFile(const std::string& path);

// How a path is opened for reading: a descriptor, or -1 with errno set (EISDIR
// for a folder). The C library's open unless the system's layer gives its own:
// on Windows the path, UTF-8 as all text inside, is spelled for the system's
// own calls there.
using ReadOpener = int (*)(const std::string& path);
void SetReadOpener(ReadOpener opener);

struct RegularFileBytes {
  std::string bytes;
  FileFailure failure = FileFailure::None;
  std::string reason;  // as for RegularFile
};

// The whole file, of at most limit bytes.
RegularFileBytes ReadRegularFile(const std::string& path, std::uint64_t limit);

// The same for a file OpenRegularFile gave, which it takes.
RegularFileBytes ReadOpenedFile(RegularFile file, std::uint64_t limit);
