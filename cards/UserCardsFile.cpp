// Where the user's cards file lives, and reading and writing it whole.

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "cards/UserCards.h"
#include "platform/UserFolder.h"
#include "platform/WholeFile.h"

namespace fs = std::filesystem;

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
  std::error_code error;
  const fs::file_status status = fs::status(path, error);
  if (status.type() == fs::file_type::not_found) return {};
  if (error) CannotRead(path, error.message());
  // A pipe or a device could keep the reader waiting, or never end.
  if (!fs::is_regular_file(status)) CannotRead(path, "it is not a plain file");
  const std::uintmax_t size = fs::file_size(path, error);
  if (error) CannotRead(path, error.message());
  if (size > MaxUserCardsFileSize) CannotRead(path, UserCardsTooLargeReason);

  std::ifstream file(path, std::ios::binary);
  if (!file) CannotRead(path, std::strerror(errno));
  std::string text(static_cast<std::size_t>(size), '\0');
  file.read(text.data(), static_cast<std::streamsize>(size));
  if (file.bad()) CannotRead(path, std::strerror(errno));
  // The file may have shrunk since its size was taken.
  text.resize(static_cast<std::size_t>(file.gcount()));
  return ParseUserCards(text, path);
}

std::string WriteUserCardsFile(const std::string& path, const std::vector<TCardEntry>& cards) {
  if (path.empty()) return "there is no folder for your settings: set HOME, or name a file in BANKSCRIBER_CARDS";
  const std::string text = UserCardsText(cards);
  // Never a file that would not be read back.
  if (text.size() > MaxUserCardsFileSize) return UserCardsTooLargeReason;
  const fs::path folder = fs::path(path).parent_path();
  std::error_code error;
  if (!folder.empty() && !fs::is_directory(folder, error)) {
    fs::create_directories(folder, error);
    if (error) return error.message();
  }
  return WriteWholeFile(path, text);
}
