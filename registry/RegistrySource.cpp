/*
 * Picks one registry file from the environment and hands out its contents as a shared tree that
 * callers can't change, either read afresh or through a cache. The cache works out the file name
 * again on every call, so a changed environment variable takes effect while the program runs. It
 * then compares a stamp of the file's metadata with the one it kept, and reads only when they
 * differ.
 */
#include "registry/RegistrySource.h"

#include <sys/stat.h>

#include "base/Environment.h"
#include "registry/RegistryFile.h"

namespace {

bool IsFile(const std::string& path) {
  struct stat status;
  return stat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode);
}

long long Nanoseconds(const timespec& time) { return time.tv_sec * 1'000'000'000LL + time.tv_nsec; }

// What tells one state of the file from another; a file that is not there
// has only its name.
MachineRegistryCache::Stamp StampOf(const std::string& path) {
  MachineRegistryCache::Stamp stamp{path};
  struct stat status;
  if (path.empty() || stat(path.c_str(), &status) != 0) return stamp;
  stamp.device = status.st_dev;
  stamp.inode = status.st_ino;
  stamp.size = static_cast<unsigned long long>(status.st_size);
  stamp.modified = Nanoseconds(status.st_mtim);
  // The change time also catches a file rewritten at the same size whose modification time was set
  // back.
  stamp.changed = Nanoseconds(status.st_ctim);
  return stamp;
}

std::shared_ptr<const RegistryTree> ReadOrEmpty(const std::string& path) {
  return path.empty() ? std::make_shared<const RegistryTree>() : ReadRegistryFile(path);
}

}  // namespace

std::string MachineRegistryFileName() {
  // A name given here is returned without looking whether the file exists, so a mistyped one does
  // not quietly fall through to Wine's.
  if (std::string named = EnvironmentText("BANKSCRIBER_REGISTRY"); !named.empty()) return named;
  std::string prefix = EnvironmentText("WINEPREFIX");
  if (prefix.empty()) {
    const std::string home = EnvironmentText("HOME");
    if (home.empty()) return {};
    prefix = home + "/.wine";
  }
  const std::string systemReg = prefix + "/system.reg";
  return IsFile(systemReg) ? systemReg : std::string();
}

std::shared_ptr<const RegistryTree> ReadMachineRegistry() { return ReadOrEmpty(MachineRegistryFileName()); }

std::shared_ptr<const RegistryTree> MachineRegistryCache::Read() {
  const std::lock_guard lock(mutex_);
  // Stamped before reading: a change during the read shows at the next call.
  Stamp stamp = StampOf(MachineRegistryFileName());
  if (stamp_ != stamp) {
    // If this throws, stamp_ and tree_ both keep their old values and still match each other.
    tree_ = ReadOrEmpty(stamp.path);
    stamp_ = std::move(stamp);
  }
  return tree_;
}
