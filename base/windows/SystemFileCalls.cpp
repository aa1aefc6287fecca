#include "base/SystemFileCalls.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <cerrno>

// The platform layer puts its own opener in the place of this one (see
// SetReadOpener).
int OpenWithTheLibrary(const std::string& path) { return ::open(path.c_str(), O_RDONLY | O_BINARY); }

// Windows does not open a folder at all, and says so otherwise than by EISDIR.
bool FailedOnFolder(const std::string& path, int error) {
  if (error == EISDIR) return true;
  struct _stat status;
  return _stat(path.c_str(), &status) == 0 && (status.st_mode & _S_IFDIR);
}

// A FIFO does not keep Windows' open waiting: reads block already.
bool MakeReadsBlock(int /*descriptor*/) { return true; }
