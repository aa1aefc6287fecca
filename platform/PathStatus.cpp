/*
 * Tells what a path names and makes chains of folders, with one set of functions for Windows and
 * another for other systems. MakeFolders climbs through FolderAbove until it meets an existing
 * folder or has nothing above, then creates each level on the way back. LastSystemReason reads the
 * error left by the latest failed system call, so call it before another one replaces that error.
 */
#include "platform/PathStatus.h"

#include "platform/FileNames.h"

namespace {

// The folder that holds folder, without its last separator; empty for a
// bare name or a root ("/", "C:\\", "C:").
std::string FolderAbove(const std::string& folder) {
  std::string_view above = PathPart(folder);
  while (!above.empty() && (above.back() == '/' || above.back() == '\\')) above.remove_suffix(1);
  // The empty result ends the climb in MakeFolders, so a bare drive such as "C:" is not passed on
  // to be created.
  if (above.empty() || above.back() == ':') return {};
  return std::string(above);
}

}  // namespace

#ifdef _WIN32

#include "platform/WindowsFileCalls.h"

namespace {

bool IsMissing(DWORD error) { return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND; }

}  // namespace

PathStatus StatusOf(const std::string& path) {
  const DWORD attributes = GetFileAttributesA(path.c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES) {
    // Taken at once, since a later system call may overwrite the error code.
    const DWORD error = GetLastError();
    if (IsMissing(error)) return {PathStatus::Kind::Missing, 0, {}};
    return {PathStatus::Kind::Unknown, 0, SystemReason(error)};
  }
  if (attributes & FILE_ATTRIBUTE_DIRECTORY) return {PathStatus::Kind::Other, 0, {}};
  // Opened for nothing but its type and size: a device answers too.
  const HANDLE file = OpenSharedA(path.c_str(), 0, OPEN_EXISTING, 0);
  if (file == INVALID_HANDLE_VALUE) return {PathStatus::Kind::Unknown, 0, SystemReason(GetLastError())};
  const std::optional<std::uint64_t> size = DiskFileSize(file);
  CloseHandle(file);
  if (!size) return {PathStatus::Kind::Other, 0, {}};
  return {PathStatus::Kind::File, *size, {}};
}

std::string LastSystemReason() { return SystemReason(GetLastError()); }

std::string MakeFolders(const std::string& folder) {
  const DWORD attributes = GetFileAttributesA(folder.c_str());
  if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY)) return {};
  // Parents come first: for "a/b/c" with "a" present, the calls go down to "a", then "a/b" is
  // made, then "a/b/c". The first failure is handed back unchanged and nothing below it is tried.
  if (const std::string above = FolderAbove(folder); !above.empty())
    if (std::string reason = MakeFolders(above); !reason.empty()) return reason;
  if (CreateDirectoryA(folder.c_str(), nullptr) || GetLastError() == ERROR_ALREADY_EXISTS) return {};
  return SystemReason(GetLastError());
}

#else

#include <sys/stat.h>

#include <cerrno>
#include <cstring>

PathStatus StatusOf(const std::string& path) {
  struct stat status{};
  if (stat(path.c_str(), &status) != 0) {
    // ENOENT alone counts as Missing. A path that leads through a regular file fails with ENOTDIR
    // and comes out as Unknown with that reason.
    if (errno == ENOENT) return {PathStatus::Kind::Missing, 0, {}};
    return {PathStatus::Kind::Unknown, 0, std::strerror(errno)};
  }
  if (!S_ISREG(status.st_mode)) return {PathStatus::Kind::Other, 0, {}};
  return {PathStatus::Kind::File, static_cast<std::uint64_t>(status.st_size), {}};
}

std::string LastSystemReason() { return std::strerror(errno); }

std::string MakeFolders(const std::string& folder) {
  struct stat status{};
  if (stat(folder.c_str(), &status) == 0 && S_ISDIR(status.st_mode)) return {};
  if (const std::string above = FolderAbove(folder); !above.empty())
    if (std::string reason = MakeFolders(above); !reason.empty()) return reason;
  // The process's umask takes permissions away from 0777.
  if (mkdir(folder.c_str(), 0777) == 0 || errno == EEXIST) return {};
  return std::strerror(errno);
}

#endif
