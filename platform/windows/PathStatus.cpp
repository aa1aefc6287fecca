/*
 * Tells what stands at a path and makes folders. StatusOf goes from the cheap question to the
 * costly one: the attributes settle missing paths and folders, and what is left is opened to tell
 * a disk file from a device. MakeFolders gives an empty string for success, else the system's
 * reason.
 */
#include "platform/PathStatus.h"

#include "platform/FileNames.h"
#include "platform/windows/WindowsFileCalls.h"

namespace {

bool IsMissing(DWORD error) { return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND; }

}  // namespace

PathStatus StatusOf(const std::string& path) {
  const DWORD attributes = FileAttributesAt(path);
  if (attributes == INVALID_FILE_ATTRIBUTES) {
    const DWORD error = GetLastError();
    if (IsMissing(error)) return {PathStatus::Kind::Missing, 0, {}};
    return {PathStatus::Kind::Unknown, 0, SystemReason(error)};
  }
  if (attributes & FILE_ATTRIBUTE_DIRECTORY) return {PathStatus::Kind::Other, 0, {}};
  // Opened for nothing but its type and size: a device answers too.
  const HANDLE file = OpenShared(path, 0, OPEN_EXISTING, 0);
  if (file == INVALID_HANDLE_VALUE) return {PathStatus::Kind::Unknown, 0, SystemReason(GetLastError())};
  const std::optional<std::uint64_t> size = DiskFileSize(file);
  CloseHandle(file);
  if (!size) return {PathStatus::Kind::Other, 0, {}};
  return {PathStatus::Kind::File, *size, {}};
}

std::string MakeFolders(const std::string& folder) {
  const DWORD attributes = FileAttributesAt(folder);
  if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY)) return {};
  // The folders above come first: for "a\b\c", "a" is made before "a\b". The first failure is
  // passed up unchanged and nothing below it is tried.
  if (const std::string above = FolderAbove(folder); !above.empty())
    if (std::string reason = MakeFolders(above); !reason.empty()) return reason;
  // Another program may have made the folder since the attributes were read, so "already exists"
  // counts as success.
  if (CreateFolderAt(folder) || GetLastError() == ERROR_ALREADY_EXISTS) return {};
  return SystemReason(GetLastError());
}
