#include "platform/ReadOnlyFile.h"

#include "platform/windows/WindowsFileCalls.h"

namespace {

class DiskFile final : public ReadOnlyFile {
 public:
  DiskFile(HANDLE file, std::uint64_t size) : file_(file), size_(size) {}
  ~DiskFile() override { CloseHandle(file_); }
  DiskFile(const DiskFile&) = delete;
  DiskFile& operator=(const DiskFile&) = delete;

  std::uint64_t Size() const override { return size_; }

  // Windows 95/98/ME read files only at the file pointer (an OVERLAPPED
  // offset is for NT): the pointer is placed, then read from.
  bool ReadAt(std::uint64_t offset, void* into, std::size_t count) override {
    if (offset > size_ || count > size_ - offset) return false;
    auto* bytes = static_cast<char*>(into);
    LONG high = static_cast<LONG>(offset >> 32);
    if (SetFilePointer(file_, static_cast<LONG>(offset), &high, FILE_BEGIN) == INVALID_SET_FILE_POINTER &&
        GetLastError() != NO_ERROR)
      return false;
    while (count > 0) {
      const DWORD asked = count > 0x40000000 ? 0x40000000 : static_cast<DWORD>(count);
      DWORD read = 0;
      if (!FileCalls().readFile(file_, bytes, asked, &read, nullptr) || read == 0) return false;
      bytes += read;
      count -= read;
    }
    return true;
  }

 private:
  HANDLE file_;
  std::uint64_t size_;
};

class DiskFileOpener final : public FileOpener {
 public:
  // Others may read the file while it is open, but not write it.
  std::unique_ptr<ReadOnlyFile> Open(const std::string& path) const override {
    const HANDLE file = CreateFileAt(path, GENERIC_READ, FILE_SHARE_READ, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL);
    if (file == INVALID_HANDLE_VALUE) return nullptr;
    // A pipe, a console or a device is no bank file.
    const std::optional<std::uint64_t> size = DiskFileSize(file);
    if (!size) {
      CloseHandle(file);
      return nullptr;
    }
    return std::make_unique<DiskFile>(file, *size);
  }

  std::string WhyNotOpened(const std::string& path) const override {
    const DWORD attributes = FileAttributesAt(path);
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY)) return "It is a folder";
    const HANDLE file = CreateFileAt(path, GENERIC_READ, FILE_SHARE_READ, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL);
    if (file == INVALID_HANDLE_VALUE) return SystemReason(GetLastError());
    CloseHandle(file);
    return "It is not a regular file";
  }
};

}  // namespace

// Windows has no files that stand for its state.
bool IsSystemView(const SystemFile&) { return false; }

const FileOpener& DiskFiles() {
  static const DiskFileOpener opener;
  return opener;
}
