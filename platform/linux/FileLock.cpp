/*
 * Holds an exclusive lock on a file named after path from construction to destruction, waiting
 * while another holder has it.
 */
#include "platform/FileLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

struct FileLock::Held {
  int descriptor = -1;
};

FileLock::FileLock(const std::string& path) : held_(std::make_unique<Held>()) {
  held_->descriptor = open((path + ".lock").c_str(), O_RDWR | O_CREAT | O_NOCTTY | O_CLOEXEC, 0600);
  if (held_->descriptor < 0) return;
  int locked;
  // A signal can interrupt the wait, so it is started again.
  do locked = flock(held_->descriptor, LOCK_EX);
  while (locked != 0 && errno == EINTR);
}

// Closing lets the lock go.
FileLock::~FileLock() {
  if (held_->descriptor >= 0) close(held_->descriptor);
}
