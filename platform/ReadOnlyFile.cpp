#include "platform/ReadOnlyFile.h"

#include <cstdio>
#include <sys/stat.h>

#ifdef _WIN32
#define SeekFile _fseeki64
#define StatFile _fstat64
#define FileNumber _fileno
using FileStatus = struct _stat64;
#else
#define SeekFile fseeko
#define StatFile fstat
#define FileNumber fileno
using FileStatus = struct stat;
#endif

namespace {

class DiskFile final : public ReadOnlyFile {
 public:
  DiskFile(std::FILE* file, std::uint64_t size) : file_(file), size_(size) {}
  ~DiskFile() override { std::fclose(file_); }
  DiskFile(const DiskFile&) = delete;
  DiskFile& operator=(const DiskFile&) = delete;

  std::uint64_t Size() const override { return size_; }

  bool ReadAt(std::uint64_t offset, void* into, std::size_t count) override {
    if (offset > size_ || count > size_ - offset) return false;
    if (SeekFile(file_, static_cast<long long>(offset), SEEK_SET) != 0) return false;
    return std::fread(into, 1, count, file_) == count;
  }

 private:
  std::FILE* file_;
  std::uint64_t size_;
};

class DiskFileOpener final : public FileOpener {
 public:
  std::unique_ptr<ReadOnlyFile> Open(const std::string& path) const override {
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) return nullptr;
    // Unbuffered: every read goes straight to the system, and only the bytes
    // asked for are read. A directory or a device is no bank file.
    std::setvbuf(file, nullptr, _IONBF, 0);
    FileStatus status{};
    if (StatFile(FileNumber(file), &status) != 0 || (status.st_mode & S_IFMT) != S_IFREG) {
      std::fclose(file);
      return nullptr;
    }
    return std::make_unique<DiskFile>(file, static_cast<std::uint64_t>(status.st_size));
  }
};

}  // namespace

const FileOpener& DiskFiles() {
  static const DiskFileOpener opener;
  return opener;
}
