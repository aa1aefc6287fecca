#include "base/RegularFile.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "base/SystemFileCalls.h"

namespace {

ReadOpener opener = OpenWithTheLibrary;

RegularFile Failed(FileFailure failure, int error = 0) {
  RegularFile file;
  file.failure = failure;
  if (error != 0) file.reason = std::strerror(error);
  return file;
}

// Why the path could not be opened.
RegularFile OpenFailure(const std::string& path, int error) {
  if (error == ENOENT) return Failed(FileFailure::Missing, error);
  if (FailedOnFolder(path, error)) return Failed(FileFailure::NotRegular);
  return Failed(FileFailure::OpenFailed, error);
}

}  // namespace

void SetReadOpener(ReadOpener replacement) { opener = replacement; }

RegularFile OpenRegularFile(const std::string& path) {
  Descriptor descriptor(opener(path));
  if (!descriptor.IsOpen()) return OpenFailure(path, errno);
  struct stat status;
  if (fstat(descriptor.get(), &status) != 0) return Failed(FileFailure::OpenFailed, errno);
  if (!S_ISREG(status.st_mode)) return Failed(FileFailure::NotRegular);
  if (!MakeReadsBlock(descriptor.get())) return Failed(FileFailure::OpenFailed, errno);
  RegularFile file;
  file.descriptor = std::move(descriptor);
  file.size = static_cast<std::uint64_t>(status.st_size);
  return file;
}

RegularFileBytes ReadRegularFile(const std::string& path, std::uint64_t limit) {
  return ReadOpenedFile(OpenRegularFile(path), limit);
}

RegularFileBytes ReadOpenedFile(RegularFile file, std::uint64_t limit) {
  if (file.failure != FileFailure::None) return {{}, file.failure, std::move(file.reason)};
  if (file.size > limit) return {{}, FileFailure::TooLarge, {}};
  // The file may grow while it is read: one byte more than the limit tells.
  const std::size_t most = static_cast<std::size_t>(limit) + 1;
  std::string bytes(static_cast<std::size_t>(file.size) + 1, '\0');
  std::size_t filled = 0;
  for (;;) {
    if (filled == bytes.size()) {
      if (bytes.size() >= most) return {{}, FileFailure::TooLarge, {}};
      bytes.resize(std::min(bytes.size() * 2, most));
    }
    const auto count =
        ::read(file.descriptor.get(), bytes.data() + filled, static_cast<unsigned>(bytes.size() - filled));
    if (count < 0 && errno == EINTR) continue;
    if (count < 0) return {{}, FileFailure::ReadFailed, std::strerror(errno)};
    if (count == 0) break;
    filled += static_cast<std::size_t>(count);
  }
  bytes.resize(filled);
  return {std::move(bytes), FileFailure::None, {}};
}
