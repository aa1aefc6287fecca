/*
 * Holds an exclusive flock on a file named after the path plus ".lock", from construction until
 * the descriptor closes.
 */
#include "platform/FileLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

FileLock::FileLock(const std::string& path)
    : descriptor_(open((path + ".lock").c_str(), O_RDWR | O_CREAT | O_NOCTTY | O_CLOEXEC, 0600)) {
  if (descriptor_ < 0) return;
  int locked;
  // A signal can break off the wait, which then starts again.
  do locked = flock(descriptor_, LOCK_EX);
  while (locked != 0 && errno == EINTR);
  held_ = locked == 0;
}

// Closing lets the lock go.
FileLock::~FileLock() {
  if (descriptor_ >= 0) close(descriptor_);
}
