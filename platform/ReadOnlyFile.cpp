#include "platform/ReadOnlyFile.h"

#ifdef _WIN32
#include "platform/WindowsFileCalls.h"
#else
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/vfs.h>
#include <unistd.h>
#endif

namespace {

#ifdef _WIN32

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
    const HANDLE file =
        CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return nullptr;
    // A pipe, a console or a device is no bank file.
    const std::optional<std::uint64_t> size = DiskFileSize(file);
    if (!size) {
      CloseHandle(file);
      return nullptr;
    }
    return std::make_unique<DiskFile>(file, *size);
  }
};

#else

class DiskFile final : public ReadOnlyFile {
 public:
  DiskFile(int fd, std::uint64_t size) : fd_(fd), size_(size) {}
  ~DiskFile() override { ::close(fd_); }
  DiskFile(const DiskFile&) = delete;
  DiskFile& operator=(const DiskFile&) = delete;

  std::uint64_t Size() const override { return size_; }

  // Straight from the system: only the bytes asked for are read.
  bool ReadAt(std::uint64_t offset, void* into, std::size_t count) override {
    if (offset > size_ || count > size_ - offset) return false;
    auto* bytes = static_cast<char*>(into);
    while (count > 0) {
      const ssize_t read = ::pread(fd_, bytes, count, static_cast<off_t>(offset));
      if (read < 0 && errno == EINTR) continue;
      if (read <= 0) return false;
      bytes += read;
      offset += static_cast<std::uint64_t>(read);
      count -= static_cast<std::size_t>(read);
    }
    return true;
  }

 private:
  int fd_;
  std::uint64_t size_;
};

// The files of /proc and /sys call themselves regular, but they are views of
// the kernel's state and of process memory, not stored bytes.
bool IsKernelView(int fd) {
  constexpr long ProcFs = 0x9fa0, SysFs = 0x62656572, DebugFs = 0x64626720, TraceFs = 0x74726163,
                 SecurityFs = 0x73636673;
  struct statfs system{};
  if (::fstatfs(fd, &system) != 0) return true;
  const long type = static_cast<long>(system.f_type);
  return type == ProcFs || type == SysFs || type == DebugFs || type == TraceFs || type == SecurityFs;
}

class DiskFileOpener final : public FileOpener {
 public:
  std::unique_ptr<ReadOnlyFile> Open(const std::string& path) const override {
    // Without O_NONBLOCK, opening a FIFO waits for a writer that may never
    // come; what the path names is checked on the descriptor itself.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return nullptr;
    struct stat status{};
    const int flags = ::fcntl(fd, F_GETFL);
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode) || IsKernelView(fd) || flags < 0 ||
        ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0) {
      ::close(fd);
      return nullptr;
    }
    return std::make_unique<DiskFile>(fd, static_cast<std::uint64_t>(status.st_size));
  }
};

#endif

}  // namespace

const FileOpener& DiskFiles() {
  static const DiskFileOpener opener;
  return opener;
}
