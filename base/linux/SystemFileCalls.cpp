/*
 * Opens, checks and reads files through Linux descriptors. A file is opened non-blocking,
 * CheckRegular then judges the descriptor and restores blocking reads, and Read fetches its bytes.
 * Failures carry the system's error text, except those for a wrong file type.
 */
#include "base/SystemFileCalls.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace {

int DescriptorOf(SystemFile::Native file) { return static_cast<int>(file); }

void Fail(RegularFile& file, FileFailure failure, int error = 0) {
  file.failure = failure;
  if (error != 0) file.reason = std::strerror(error);
}

}  // namespace

// Non-blocking, so that a FIFO does not wait for a writer.
RegularFile OpenWithTheSystem(const std::string& path) {
  RegularFile file;
  file.file = SystemFile(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
  if (file.file.IsOpen()) return file;
  // Copied at once, as later calls may change errno.
  const int error = errno;
  if (error == EISDIR)
    Fail(file, FileFailure::NotRegular);
  else
    Fail(file, error == ENOENT ? FileFailure::Missing : FileFailure::OpenFailed, error);
  return file;
}

void CheckRegular(RegularFile& file) {
  const int descriptor = DescriptorOf(file.file.get());
  struct stat status;
  if (::fstat(descriptor, &status) != 0) return Fail(file, FileFailure::OpenFailed, errno);
  // Opening a folder read-only succeeds on Linux, so this check refuses it, along with FIFOs and
  // devices.
  if (!S_ISREG(status.st_mode)) return Fail(file, FileFailure::NotRegular);
  const int flags = ::fcntl(descriptor, F_GETFL);
  if (flags < 0 || ::fcntl(descriptor, F_SETFL, flags & ~O_NONBLOCK) != 0) return Fail(file, FileFailure::OpenFailed, errno);
  file.size = static_cast<std::uint64_t>(status.st_size);
}

std::optional<std::size_t> SystemFile::Read(char* into, std::size_t count, std::string& reason) {
  for (;;) {
    const ssize_t read = ::read(DescriptorOf(file_), into, count);
    if (read >= 0) return static_cast<std::size_t>(read);
    // A signal arrived before any byte was read, so the read is repeated instead of being reported
    // as a failure.
    if (errno == EINTR) continue;
    reason = std::strerror(errno);
    return std::nullopt;
  }
}

void SystemFile::Close(Native file) { ::close(DescriptorOf(file)); }
