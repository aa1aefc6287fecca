// Where the user's cards file lives, and reading and writing it whole.

#include "cards/UserCards.h"
#include "base/Environment.h"
#include "base/MessageText.h"
#include "base/RegularFile.h"
#include "platform/FileNames.h"
#include "platform/PathStatus.h"
#include "platform/SystemConventions.h"
#include "platform/UserFolder.h"
#include "platform/WholeFile.h"

namespace {

// Being noreturn lets the cases of ReadUserCardsFile end in this call without a break, and the
// function itself end without a return.
[[noreturn]] void CannotRead(const std::string& path, const std::string& reason) {
  throw UserCardsError("Can't read " + MessageText(path) + ": " + reason);
}

}  // namespace

std::string UserCardsPath() {
  // A variable set to empty text counts as not set.
  if (std::string named = EnvironmentText("BANKSCRIBER_CARDS"); !named.empty()) return named;
  const std::string folder = UserConfigFolder();
  // The empty path is a value both functions below expect: reading it gives no cards, and writing
  // to it gives a reason.
  return folder.empty() ? folder : folder + PathSeparator + "cards.ini";
}

std::vector<TCardEntry> ReadUserCardsFile(const std::string& path) {
  if (path.empty()) return {};
  RegularFileBytes file = ReadRegularFile(path, MaxUserCardsFileSize);
  switch (file.failure) {
    case FileFailure::None:
      return ParseUserCards(file.bytes, path);
    case FileFailure::Missing:
      return {};
    // A pipe or a device could keep the reader waiting, or never end.
    case FileFailure::NotRegular:
      CannotRead(path, "it is not a plain file");
    case FileFailure::TooLarge:
      CannotRead(path, UserCardsTooLargeReason);
    case FileFailure::ReadFailed:
      CannotRead(path, "it can't be read");
    case FileFailure::OpenFailed:
      // This failure leaves the switch to be reported with the reason that came with it, not a
      // fixed text.
      break;
  }
  CannotRead(path, file.reason);
}

std::string WriteUserCardsFile(const std::string& path, const std::vector<TCardEntry>& cards) {
  if (path.empty()) return "there is no folder for your settings: set HOME, or name a file in BANKSCRIBER_CARDS";
  // The text is made before the disk is touched, so a name or path that throws here leaves the
  // existing file as it was.
  const std::string text = UserCardsText(cards);
  // Never a file that would not be read back.
  if (text.size() > MaxUserCardsFileSize) return UserCardsTooLargeReason;
  std::string_view folder = PathPart(path);
  // The last character is dropped before the folder is made, except from a part of one character,
  // such as "/", or one ending in a colon, such as "C:".
  if (folder.size() > 1 && folder.back() != ':') folder.remove_suffix(1);
  if (!folder.empty())
    if (std::string reason = MakeFolders(std::string(folder)); !reason.empty()) return reason;
  return WriteWholeFile(path, text);
}
