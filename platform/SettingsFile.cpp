#include "platform/SettingsFile.h"

#include "base/MessageText.h"
#include "platform/PathStatus.h"
#include "platform/ReadOnlyFile.h"

namespace {

[[noreturn]] void CannotRead(const std::string& path, const std::string& reason) {
  throw SettingsFileError("Can't read " + MessageText(path) + ": " + reason);
}

}  // namespace

std::optional<std::string> ReadSettingsFile(const std::string& path) {
  if (path.empty()) return std::nullopt;
  // Only a file that is not there is no fault: a link loop or a folder that
  // cannot be searched is, with the system's reason.
  const PathStatus status = StatusOf(path);
  if (status.kind == PathStatus::Kind::Missing) return std::nullopt;
  if (status.kind == PathStatus::Kind::Unknown) CannotRead(path, status.reason);
  // The opener takes plain files only, and never waits on a FIFO.
  const std::unique_ptr<ReadOnlyFile> file = DiskFiles().Open(path);
  if (!file) CannotRead(path, "it is not a plain file that can be read");
  if (file->Size() > MaxSettingsFileSize) CannotRead(path, "it is larger than 4 MB, too large for a settings file");
  std::string text(static_cast<std::size_t>(file->Size()), '\0');
  if (!file->ReadAt(0, text.data(), text.size())) CannotRead(path, "it could not be read to its end");
  return text;
}
