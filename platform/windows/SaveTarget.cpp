/*
 * Decides whether a path may be saved to and puts a finished temporary file in the target's place.
 * RefusedTarget turns away devices and read-only files, TemporaryNameBeside names a file in the
 * target's own folder, and ReplaceWith moves it over the target. RefusedTarget and ReplaceWith
 * return an empty string when there is nothing to report, else a message for the user.
 */
#include "platform/windows/WindowsSaveTarget.h"

#include <io.h>

#include <algorithm>
#include <array>

#include "platform/FileNames.h"
#include "base/TextCase.h"
#include "platform/windows/WindowsFileCalls.h"

namespace {

// The name without a trailing run of dots and spaces, which Windows drops.
std::string_view Trimmed(std::string_view name) {
  while (!name.empty() && (name.back() == '.' || name.back() == ' ')) name.remove_suffix(1);
  return name;
}

bool IsConsole(std::string_view device) { return device == "CON" || device == "CONOUT$"; }

}  // namespace

// The device a path would reach, in capitals, whatever its extension: "aux.txt" gives "AUX" and
// "com1 .ins" gives "COM1". "COM10" has five characters and "COM0" has no digit from 1 to 9, so
// both are ordinary names.
std::optional<std::string> ReservedDevice(std::string_view path) {
  static constexpr std::array<std::string_view, 7> Named = {"CON", "PRN", "AUX", "NUL", "CONIN$", "CONOUT$", "CLOCK$"};
  std::string_view name = Trimmed(FileNamePart(path));
  // What stands before the first dot, spaces before it dropped: "COM1 .ins".
  name = name.substr(0, name.find('.'));
  while (!name.empty() && name.back() == ' ') name.remove_suffix(1);
  const std::string device = UpperAscii(name);
  for (std::string_view named : Named)
    if (device == named) return device;
  const bool numbered = device.size() == 4 && (device.starts_with("COM") || device.starts_with("LPT")) &&
                        device[3] >= '1' && device[3] <= '9';
  if (numbered) return device;
  return std::nullopt;
}

std::optional<int> OwnConsoleOutput(const std::string& path) {
  const std::optional<std::string> device = ReservedDevice(path);
  if (!device || !IsConsole(*device)) return std::nullopt;
  DWORD mode = 0;
  // GetConsoleMode succeeds only on a console, so a redirected output is passed over. The results
  // are the C library's descriptors: 1 for standard output, 2 for standard error.
  if (GetConsoleMode(GetStdHandle(STD_OUTPUT_HANDLE), &mode)) return 1;
  if (GetConsoleMode(GetStdHandle(STD_ERROR_HANDLE), &mode)) return 2;
  return std::nullopt;
}

std::string RefusedTarget(const std::string& path) {
  // NUL itself is the null device, which the user may well mean.
  if (const std::optional<std::string> device = ReservedDevice(path);
      device && !EqualIgnoringAsciiCase(FileNamePart(path), "NUL") && !OwnConsoleOutput(path))
    return "It is the device " + *device + ", not a file";
  const DWORD attributes = FileAttributesAt(path);
  // On a folder the read-only attribute does not forbid writing, so it counts for files only.
  if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY) &&
      !(attributes & FILE_ATTRIBUTE_DIRECTORY))
    return "Permission denied";
  return {};
}

std::string TemporaryNameBeside(const std::string& path, unsigned attempt) {
  const std::string_view folder = PathPart(path);
  std::string name = "~bankscriber-" + std::to_string(GetCurrentProcessId()) + "-" + std::to_string(attempt) + ".tmp";
  // Strictly less, because MAX_PATH counts the closing NUL as well.
  if (folder.size() + name.size() < MAX_PATH) return std::string(folder) + name;
  // As long as the target's own name, counted in letters and digits.
  static constexpr std::string_view Digits = "0123456789abcdefghijklmnopqrstuvwxyz";
  name.assign(std::max<std::size_t>(FileNamePart(path).size(), 1), '~');
  // The attempt is written in base 36 from the right over the "~" filling: attempt 37 for a name
  // of eight letters gives "~~~~~~11". Digits that do not fit a short name are dropped.
  for (std::size_t i = name.size(); i-- > 0 && attempt > 0; attempt /= Digits.size())
    name[i] = Digits[attempt % Digits.size()];
  return std::string(folder) + name;
}

std::string ReplaceWith(const std::string& temporary, const std::string& target) {
  if (MoveFileExAt(temporary, target, MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
    return {};
  // Only a system without the call goes on to the steps below; any other error is final.
  if (GetLastError() != ERROR_CALL_NOT_IMPLEMENTED) return SystemReason(GetLastError());
  // Windows 95/98/ME: MoveFileA replaces nothing. Until the new file is in,
  // the old one is kept under a name of its own. A folder is refused, as
  // MoveFileExA refuses it.
  if (MoveFileAt(temporary, target)) return {};
  // Kept now, because the attribute query that follows may set another last error.
  const DWORD error = GetLastError();
  const DWORD attributes = FileAttributesAt(target);
  // No target stands in the way, so the move failed for a reason of its own, and that one is
  // reported.
  if (attributes == INVALID_FILE_ATTRIBUTES) return SystemReason(error);
  if (attributes & FILE_ATTRIBUTE_DIRECTORY) return SystemReason(ERROR_ACCESS_DENIED);
  std::string aside;
  for (unsigned attempt = 1; aside.empty() && attempt < 100; ++attempt) {
    // The numbers 1001 to 1099 keep these names apart from those of low attempts. A name already
    // taken leads to the next number; any other error ends the search.
    const std::string name = TemporaryNameBeside(target, 1000 + attempt);
    if (MoveFileAt(target, name)) aside = name;
    else if (GetLastError() != ERROR_ALREADY_EXISTS && GetLastError() != ERROR_FILE_EXISTS)
      return SystemReason(GetLastError());
  }
  if (aside.empty()) return SystemReason(ERROR_FILE_EXISTS);
  if (!MoveFileAt(temporary, target)) {
    const DWORD moveError = GetLastError();
    // The old file goes back to its name, and the first error is reported, not that of the way
    // back. If the way back fails too, the message tells where the old file is.
    if (MoveFileAt(aside, target)) return SystemReason(moveError);
    return SystemReason(moveError) + "\nThe old file is now " + aside;
  }
  // Here the save itself has succeeded; the message is about the leftover file only.
  if (!DeleteFileAt(aside))
    return SystemReason(GetLastError()) + "\nThe new file is in place; the old one is left as " + aside;
  return {};
}
