#pragma once
// An exclusive lock that programs sharing a file take before they read it,
// change it and write it back, so that no change of one is lost to another.
// The lock is on a file of its own beside it (the file's name and ".lock"),
// since the file itself is replaced at every write: flock on Linux,
// LockFileEx on Windows. It waits for the lock and holds it while it lives.

#include <memory>
#include <string>

class FileLock {
 public:
  explicit FileLock(const std::string& path);
  ~FileLock();
  FileLock(const FileLock&) = delete;
  FileLock& operator=(const FileLock&) = delete;

 private:
  // The lock file as each system holds it.
  struct Held;
  std::unique_ptr<Held> held_;
};
