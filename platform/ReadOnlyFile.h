#pragma once
// Read access to a file by absolute position, so that a reader takes exactly
// the bytes it needs and passes over the rest without reading it.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "base/SystemFile.h"

class ReadOnlyFile {
 public:
  virtual ~ReadOnlyFile() = default;
  virtual std::uint64_t Size() const = 0;
  // Reads count bytes at offset; false when fewer than count could be read.
  virtual bool ReadAt(std::uint64_t offset, void* into, std::size_t count) = 0;
};

class FileOpener {
 public:
  virtual ~FileOpener() = default;
  // The open file, or nothing when path names no readable regular file.
  virtual std::unique_ptr<ReadOnlyFile> Open(const std::string& path) const = 0;
  // After Open failed: the system's reason, or why the path is no bank
  // file; empty when nothing says.
  virtual std::string WhyNotOpened(const std::string& /*path*/) const { return {}; }
};

// Files on disk.
const FileOpener& DiskFiles();

// Whether an open regular file is a view of the system's state and of
// process memory (Linux's /proc and /sys), not stored bytes.
bool IsSystemView(const SystemFile& file);
