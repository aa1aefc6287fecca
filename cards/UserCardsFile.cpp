// Where the user's cards file lives, and reading and writing it whole.

#include <cstdlib>

#include "cards/UserCards.h"
#include "platform/FileNames.h"
#include "platform/PathStatus.h"
#include "platform/ReadOnlyFile.h"
#include "platform/UserFolder.h"
#include "platform/WholeFile.h"

namespace {

#ifdef _WIN32
constexpr char Separator = '\\';
#else
constexpr char Separator = '/';
#endif

[[noreturn]] void CannotRead(const std::string& path, const std::string& reason) {
  throw UserCardsError("Can't read " + path + ": " + reason);
}

}  // namespace

std::string UserCardsPath() {
  if (const char* named = std::getenv("BANKSCRIBER_CARDS"); named && *named) return named;
  const std::string folder = UserConfigFolder();
  return folder.empty() ? folder : folder + Separator + "cards.ini";
}

std::vector<TCardEntry> ReadUserCardsFile(const std::string& path) {
  if (path.empty()) return {};
  const PathStatus status = StatusOf(path);
  if (status.kind == PathStatus::Kind::Missing) return {};
  if (status.kind == PathStatus::Kind::Unknown) CannotRead(path, status.reason);
  // A pipe or a device could keep the reader waiting, or never end.
  if (status.kind != PathStatus::Kind::File) CannotRead(path, "it is not a plain file");
  if (status.size > MaxUserCardsFileSize) CannotRead(path, UserCardsTooLargeReason);

  const std::unique_ptr<ReadOnlyFile> file = DiskFiles().Open(path);
  if (!file) CannotRead(path, LastSystemReason());
  // The file may have changed since its size was taken.
  if (file->Size() > MaxUserCardsFileSize) CannotRead(path, UserCardsTooLargeReason);
  std::string text(static_cast<std::size_t>(file->Size()), '\0');
  if (!file->ReadAt(0, text.data(), text.size())) CannotRead(path, "it can't be read");
  return ParseUserCards(text, path);
}

std::string WriteUserCardsFile(const std::string& path, const std::vector<TCardEntry>& cards) {
  if (path.empty()) return "there is no folder for your settings: set HOME, or name a file in BANKSCRIBER_CARDS";
  const std::string text = UserCardsText(cards);
  // Never a file that would not be read back.
  if (text.size() > MaxUserCardsFileSize) return UserCardsTooLargeReason;
  std::string_view folder = PathPart(path);
  if (folder.size() > 1 && folder.back() != ':') folder.remove_suffix(1);
  if (!folder.empty())
    if (std::string reason = MakeFolders(std::string(folder)); !reason.empty()) return reason;
  return WriteWholeFile(path, text);
}
