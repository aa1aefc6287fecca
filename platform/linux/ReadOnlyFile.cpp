/*
 * Opens disk files for reading at any offset and words the reason when one cannot be opened.
 * DiskFiles hands out one shared opener, whose Open passes a path through OpenRegularFile and
 * IsSystemView and wraps what gets past both in a DiskFile, which owns the descriptor and keeps
 * the size found at opening. WhyNotOpened runs the same checks afresh, so it describes the file as
 * it is then.
 */
#include "platform/ReadOnlyFile.h"

#include <sys/stat.h>
#include <sys/vfs.h>
#include <unistd.h>

#include <cerrno>

#include "base/RegularFile.h"

namespace {

class DiskFile final : public ReadOnlyFile {
 public:
  DiskFile(SystemFile file, std::uint64_t size) : file_(std::move(file)), size_(size) {}

  std::uint64_t Size() const override { return size_; }

  // Straight from the system: only the bytes asked for are read.
  bool ReadAt(std::uint64_t offset, void* into, std::size_t count) override {
    // Subtracting instead of adding keeps huge values from wrapping around: with size 100 and
    // offset 90, a count of 11 exceeds the 10 left and is refused.
    if (offset > size_ || count > size_ - offset) return false;
    auto* bytes = static_cast<char*>(into);
    while (count > 0) {
      const ssize_t read = ::pread(static_cast<int>(file_.get()), bytes, count, static_cast<off_t>(offset));
      if (read < 0 && errno == EINTR) continue;
      // A read of 0 means the file now ends before size_; without this the loop would never
      // finish.
      if (read <= 0) return false;
      bytes += read;
      offset += static_cast<std::uint64_t>(read);
      count -= static_cast<std::size_t>(read);
    }
    return true;
  }

 private:
  SystemFile file_;
  std::uint64_t size_;
};

}  // namespace

// The files of /proc and /sys call themselves regular.
bool IsSystemView(const SystemFile& file) {
  constexpr long ProcFs = 0x9fa0, SysFs = 0x62656572, DebugFs = 0x64626720, TraceFs = 0x74726163,
                 SecurityFs = 0x73636673;
  struct statfs system{};
  // A file whose file system cannot be told counts as a system view, so Open refuses it.
  if (::fstatfs(static_cast<int>(file.get()), &system) != 0) return true;
  const long type = static_cast<long>(system.f_type);
  return type == ProcFs || type == SysFs || type == DebugFs || type == TraceFs || type == SecurityFs;
}

namespace {

class DiskFileOpener final : public FileOpener {
 public:
  std::unique_ptr<ReadOnlyFile> Open(const std::string& path) const override {
    RegularFile file = OpenRegularFile(path);
    if (file.failure != FileFailure::None || IsSystemView(file.file)) return nullptr;
    return std::make_unique<DiskFile>(std::move(file.file), file.size);
  }

  std::string WhyNotOpened(const std::string& path) const override {
    const RegularFile file = OpenRegularFile(path);
    if (!file.reason.empty()) return file.reason;
    if (file.failure == FileFailure::NotRegular) {
      struct stat status{};
      return ::stat(path.c_str(), &status) == 0 && S_ISDIR(status.st_mode) ? "It is a folder" : "It is not a regular file";
    }
    if (file.failure == FileFailure::None && IsSystemView(file.file)) return "It is a view of the system, not a file";
    return {};
  }
};

}  // namespace

const FileOpener& DiskFiles() {
  static const DiskFileOpener opener;
  return opener;
}
