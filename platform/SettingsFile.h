#pragma once
// Reading another program's small settings file whole. A missing file is no
// fault (the program may never have run); anything that is not a plain file
// of sensible size is refused before a byte is read, so that a FIFO, a device
// or a huge file neither hangs nor floods the reader.

#include <cstddef>
#include <optional>
#include <stdexcept>
#include <string>

// A settings file that exists but cannot be read; the message names it.
class SettingsFileError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Far beyond any list of SoundFonts a program keeps.
inline constexpr std::size_t MaxSettingsFileSize = 4 * 1024 * 1024;

// The file's bytes, or nothing when nothing exists at path. Throws
// SettingsFileError for a file that is not plain, too large or unreadable.
std::optional<std::string> ReadSettingsFile(const std::string& path);
