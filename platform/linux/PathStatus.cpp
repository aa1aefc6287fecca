/*
 * Tells what a path leads to and creates folders from the top down.
 */
#include "platform/PathStatus.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstring>

#include "platform/FileNames.h"

PathStatus StatusOf(const std::string& path) {
  struct stat status{};
  if (stat(path.c_str(), &status) != 0) {
    // Only ENOENT counts as missing; a folder that may not be searched gives Unknown with the
    // reason.
    if (errno == ENOENT) return {PathStatus::Kind::Missing, 0, {}};
    return {PathStatus::Kind::Unknown, 0, std::strerror(errno)};
  }
  if (!S_ISREG(status.st_mode)) return {PathStatus::Kind::Other, 0, {}};
  return {PathStatus::Kind::File, static_cast<std::uint64_t>(status.st_size), {}};
}

std::string MakeFolders(const std::string& folder) {
  struct stat status{};
  if (stat(folder.c_str(), &status) == 0 && S_ISDIR(status.st_mode)) return {};
  // mkdir makes only the last part, so the folders above come first.
  if (const std::string above = FolderAbove(folder); !above.empty())
    if (std::string reason = MakeFolders(above); !reason.empty()) return reason;
  // Another process may have made the folder since the check above.
  if (mkdir(folder.c_str(), 0777) == 0 || errno == EEXIST) return {};
  return std::strerror(errno);
}
