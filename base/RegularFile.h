#pragma once
// Opening and reading a regular file. What the path names is checked on the
// opened file, never on the path beforehand, so a file put in its place
// meanwhile cannot pass the check. A FIFO does not keep the reader waiting,
// and a device or a folder is refused; a file that grows while it is read
// is not read past the limit. Another program may hold the file open, for
// writing too, while it is read.

#include <cstdint>
#include <string>

#include "base/SystemFile.h"

enum class FileFailure { None, Missing, NotRegular, TooLarge, OpenFailed, ReadFailed };

struct RegularFile {
  SystemFile file;  // open, reading blocks, when failure is None
  std::uint64_t size = 0;
  FileFailure failure = FileFailure::None;
  std::string reason;  // the system's reason for Missing, OpenFailed and ReadFailed
};

RegularFile OpenRegularFile(const std::string& path);

// How a path is opened for reading: the open file, not checked yet, or why
// not (Missing, NotRegular for a folder, OpenFailed with the system's
// reason). The system's own open on Linux; on Windows the platform layer
// gives it, which spells the path, UTF-8 as all text inside, for the system's
// calls.
using ReadOpener = RegularFile (*)(const std::string& path);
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
