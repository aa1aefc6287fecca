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
    return lockEx(file, LOCKFILE_EXCLUSIVE_LOCK, 0, 1, 0, &start);
  }
  for (int attempt = 0; attempt < 3000; ++attempt) {
    if (LockFile(file, 0, 0, 1, 0)) return true;
    Sleep(10);
  }
  return false;
}

}  // namespace

FileLock::FileLock(const std::string& path)
    : handle_(CreateFileAt(path + ".lock", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                           OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL)) {
  held_ = handle_ != INVALID_HANDLE_VALUE && Lock(static_cast<HANDLE>(handle_));
}

FileLock::~FileLock() {
  if (held_) UnlockFile(static_cast<HANDLE>(handle_), 0, 0, 1, 0);
  if (handle_ != INVALID_HANDLE_VALUE) CloseHandle(static_cast<HANDLE>(handle_));
}
