/*
 * Tells files apart by device and inode number. Both calls look at the file behind a link, so two
 * paths that lead to one file give the same numbers.
 */
#include "platform/FileIdentity.h"

#include <sys/stat.h>

namespace {

FileIdentity IdentityOfStatus(const struct stat& status) {
  return {static_cast<std::uint64_t>(status.st_dev), static_cast<std::uint64_t>(status.st_ino), {}};
}

}  // namespace

std::optional<FileIdentity> IdentityOf(const std::string& path) {
  struct stat status;
  if (stat(path.c_str(), &status) != 0) return std::nullopt;
  return IdentityOfStatus(status);
}

std::optional<FileIdentity> IdentityOfDescriptor(int descriptor) {
  struct stat status;
  if (fstat(descriptor, &status) != 0) return std::nullopt;
  return IdentityOfStatus(status);
}
