/*
 * Helpers for Windows file handles: one WindowsFileCalls object made at first use, error texts,
 * shared opening and disk file sizes.
 */
#include "platform/windows/WindowsFileCalls.h"

WindowsFileCalls& FileCalls() {
  static WindowsFileCalls calls;
  return calls;
}

std::string SystemReason(DWORD code) {
  char* text = nullptr;
  const DWORD length =
      FormatMessageA(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
                     nullptr, code, 0, reinterpret_cast<char*>(&text), 0, nullptr);
  // A code without a system text is given by its number.
  std::string reason = length ? std::string(text, length) : "error " + std::to_string(code);
  LocalFree(text);
  while (!reason.empty() && (reason.back() == '\n' || reason.back() == '\r' || reason.back() == ' '))
    reason.pop_back();
  return reason;
}

HANDLE OpenSharedA(const char* path, DWORD access, DWORD disposition, DWORD flags) {
  const auto open = [&](DWORD share) {
    return FileCalls().createFile(path, access, share, nullptr, disposition, flags, nullptr);
  };
  const HANDLE file = open(FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE);
  // Windows 95 and 98 do not know FILE_SHARE_DELETE and reject it as an invalid parameter; any
  // other error is final.
  if (file != INVALID_HANDLE_VALUE || GetLastError() != ERROR_INVALID_PARAMETER) return file;
  return open(FILE_SHARE_READ | FILE_SHARE_WRITE);
}

std::optional<std::uint64_t> DiskFileSize(HANDLE file) {
  if (GetFileType(file) != FILE_TYPE_DISK) return std::nullopt;
  DWORD high = 0;
  const DWORD low = GetFileSize(file, &high);
  // INVALID_FILE_SIZE is also a possible low half of a large size, so only the last error tells
  // failure. A high half of 1 and a low half of 0 give 4294967296.
  if (low == INVALID_FILE_SIZE && GetLastError() != NO_ERROR) return std::nullopt;
  return (std::uint64_t(high) << 32) | low;
}
