#include "platform/SettingsFile.h"

#ifdef _WIN32
#include "platform/windows/WindowsFileCalls.h"
#else
#include <sys/stat.h>
#endif

#include "platform/ReadOnlyFile.h"

namespace {

bool Exists(const std::string& path) {
#ifdef _WIN32
  return FileAttributesAt(path) != INVALID_FILE_ATTRIBUTES;
#else
  struct stat status{};
  return ::stat(path.c_str(), &status) == 0;
#endif
}

[[noreturn]] void CannotRead(const std::string& path, const std::string& reason) {
  throw SettingsFileError("Can't read " + path + ": " + reason);
}

}  // namespace

std::optional<std::string> ReadSettingsFile(const std::string& path) {
  if (path.empty() || !Exists(path)) return std::nullopt;
  // The opener takes plain files only, and never waits on a FIFO.
  const std::unique_ptr<ReadOnlyFile> file = DiskFiles().Open(path);
  if (!file) CannotRead(path, "it is not a plain file that can be read");
  if (file->Size() > MaxSettingsFileSize) CannotRead(path, "it is larger than 4 MB, too large for a settings file");
  std::string text(static_cast<std::size_t>(file->Size()), '\0');
  if (!file->ReadAt(0, text.data(), text.size())) CannotRead(path, "it could not be read to its end");
  return text;
}
