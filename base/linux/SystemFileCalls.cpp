#include "base/SystemFileCalls.h"

#include <fcntl.h>

#include <cerrno>

// Non-blocking, so that a FIFO does not wait for a writer.
int OpenWithTheLibrary(const std::string& path) {
  return ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
}

bool FailedOnFolder(const std::string& /*path*/, int error) { return error == EISDIR; }

bool MakeReadsBlock(int descriptor) {
  const int flags = ::fcntl(descriptor, F_GETFL);
  return flags >= 0 && ::fcntl(descriptor, F_SETFL, flags & ~O_NONBLOCK) == 0;
}
