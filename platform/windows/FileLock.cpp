/*
 * Holds an exclusive lock between programs for as long as a FileLock object lives. The constructor
 * opens or creates a companion file, the path plus ".lock", and locks its first byte; the
 * destructor unlocks and closes it.
 */
#include "platform/FileLock.h"

#include "platform/windows/WindowsFileCalls.h"

namespace {

using LockFileExEntry = BOOL(WINAPI*)(HANDLE, DWORD, DWORD, DWORD, DWORD, LPOVERLAPPED);

// Windows 95 and 98 have no LockFileEx: there the lock is tried again until
// it is free.
bool Lock(HANDLE file) {
  static const auto lockEx = reinterpret_cast<LockFileExEntry>(
      reinterpret_cast<void*>(GetProcAddress(GetModuleHandleA("kernel32.dll"), "LockFileEx")));
  if (lockEx) {
    OVERLAPPED start = {};
    // Without LOCKFILE_FAIL_IMMEDIATELY the call waits until the lock is free.
    return lockEx(file, LOCKFILE_EXCLUSIVE_LOCK, 0, 1, 0, &start);
  }
  // 3000 tries with 10 ms between them: it gives up after about 30 seconds.
  for (int attempt = 0; attempt < 3000; ++attempt) {
    if (LockFile(file, 0, 0, 1, 0)) return true;
    Sleep(10);
  }
  return false;
}

}  // namespace

struct FileLock::Held {
  HANDLE handle = INVALID_HANDLE_VALUE;
  bool locked = false;
};

FileLock::FileLock(const std::string& path) : held_(std::make_unique<Held>()) {
  // Shared for reading and writing, so that a second program can open the file too and meets the
  // first at the lock, not at the open.
  held_->handle = CreateFileAt(path + ".lock", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                               OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL);
  held_->locked = held_->handle != INVALID_HANDLE_VALUE && Lock(held_->handle);
}

FileLock::~FileLock() {
  if (held_->locked) UnlockFile(held_->handle, 0, 0, 1, 0);
  if (held_->handle != INVALID_HANDLE_VALUE) CloseHandle(held_->handle);
}
