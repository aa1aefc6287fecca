#include "platform/SettingsFile.h"

#include "base/MessageText.h"
#include "base/RegularFile.h"
#include "platform/PathStatus.h"
#include "platform/ReadOnlyFile.h"

namespace {

[[noreturn]] void CannotRead(const std::string& path, const std::string& reason) {
  throw SettingsFileError("Can't read " + MessageText(path) + ": " + reason);
}

}  // namespace

std::optional<std::string> ReadSettingsFile(const std::string& path) {
  if (path.empty()) return std::nullopt;
  RegularFile opened = OpenRegularFile(path);
  // A view of the system's state is refused as the bank files' opener refuses it.
  if (opened.failure == FileFailure::None && IsSystemView(opened.file)) opened.failure = FileFailure::NotRegular;
  RegularFileBytes file = ReadOpenedFile(std::move(opened), MaxSettingsFileSize);
  switch (file.failure) {
    case FileFailure::None:
      return std::move(file.bytes);
    case FileFailure::Missing:
      return std::nullopt;
    case FileFailure::NotRegular:
      CannotRead(path, "it is not a plain file that can be read");
    case FileFailure::TooLarge:
      CannotRead(path, "it is larger than 4 MB, too large for a settings file");
    case FileFailure::ReadFailed:
      CannotRead(path, "it could not be read to its end");
    case FileFailure::OpenFailed:
      break;
  }
  // A link loop or a folder that cannot be searched gives the system's
  // reason; a plain file the system would not open is said to be one.
  const PathStatus status = StatusOf(path);
  CannotRead(path, status.kind == PathStatus::Kind::Unknown ? status.reason : "it is not a plain file that can be read");
}
