#include "platform/FileIdentity.h"

#include <io.h>

#include "base/TextCase.h"
#include "platform/windows/WindowsFileCalls.h"

namespace {

// Every spelling of one path as one text: full, in short (8.3) names where
// the system has them, backslashes only, in capitals.
std::string CanonicalName(std::string path) {
  for (char& c : path)
    if (c == '/') c = '\\';
  return UpperAscii(FullShortPath(path).value_or(path));
}

// Nothing when the system gives no information; a number of 0 when it has
// no file index to give (FAT on 9x).
std::optional<FileIdentity> IdentityOfHandle(HANDLE handle) {
  BY_HANDLE_FILE_INFORMATION information{};
  if (handle == INVALID_HANDLE_VALUE || !FileCalls().fileInformation(handle, &information)) return std::nullopt;
  return FileIdentity{information.dwVolumeSerialNumber,
                      (std::uint64_t(information.nFileIndexHigh) << 32) | information.nFileIndexLow, {}};
}

}  // namespace

std::optional<FileIdentity> IdentityOf(const std::string& path) {
  // Backup semantics open folders too; no access is asked for.
  const HANDLE handle = OpenShared(path, 0, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS);
  if (handle == INVALID_HANDLE_VALUE) return std::nullopt;
  std::optional<FileIdentity> identity = IdentityOfHandle(handle);
  CloseHandle(handle);
  if (identity && identity->number == 0) identity->name = CanonicalName(path);
  return identity;
}

std::optional<FileIdentity> IdentityOfDescriptor(int descriptor) {
  std::optional<FileIdentity> identity = IdentityOfHandle(reinterpret_cast<HANDLE>(_get_osfhandle(descriptor)));
  if (identity && identity->number == 0) return std::nullopt;
  return identity;
}
