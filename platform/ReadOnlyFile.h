#pragma once
// Read access to a file by absolute position, so that a reader takes exactly
// the bytes it needs and passes over the rest without reading it.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>

// Bytes of a file, held in memory for as long as this lives.
class FileBytes {
 public:
  virtual ~FileBytes() = default;
  virtual std::span<const std::uint8_t> Data() const = 0;
  // False once the file lost some of these bytes while they were held (it
  // was cut short under them): zeros stood in for them, so nothing read from
  // them is to be trusted.
  virtual bool Intact() const { return true; }
};

class ReadOnlyFile {
 public:
  virtual ~ReadOnlyFile() = default;
  virtual std::uint64_t Size() const = 0;
  // Reads count bytes at offset; false when fewer than count could be read.
  virtual bool ReadAt(std::uint64_t offset, void* into, std::size_t count) = 0;
  // The count bytes at offset, or nothing when fewer could be read. Unless the
  // file can do better, they are read into a block of their own; the bytes
  // outlive the open file.
  virtual std::unique_ptr<FileBytes> Hold(std::uint64_t offset, std::size_t count);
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
