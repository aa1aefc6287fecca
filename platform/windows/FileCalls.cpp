/*
 * Makes Windows file calls work both where the wide calls exist and where they are missing or mere
 * stubs. Most functions try the wide call from the FileCalls table first and keep its answer
 * unless Answered sees a stub's error; then the path is turned into ANSI text for the ANSI call.
 * Failures show in the return value and GetLastError, so a caller must read the error before
 * making another call. OpenForReading builds on these functions and is registered during static
 * initialization.
 */
#include "platform/windows/WindowsFileCalls.h"

#include "base/RegularFile.h"
#include "platform/windows/SystemText.h"

namespace {

// Whether a wide call's answer stands: it succeeded, or failed otherwise than
// a 9x stub does.
bool Answered(bool succeeded) { return succeeded || GetLastError() != ERROR_CALL_NOT_IMPLEMENTED; }

// The path in the ANSI code page, or nothing with the reason set.
std::optional<std::string> Ansi(const std::string& path) {
  std::optional<std::string> ansi = AnsiText(path);
  // Callers can thus treat a name with no ANSI spelling like any failed system call; SystemReason
  // has its own words for this code.
  if (!ansi) SetLastError(ERROR_NO_UNICODE_TRANSLATION);
  return ansi;
}

// A file opened for reading by the calls below, or why not; another program
// may hold it open for writing. Windows does not open a folder, and says so
// as it says a file may not be read.
RegularFile OpenForReading(const std::string& path) {
  RegularFile file;
  const HANDLE opened =
      CreateFileAt(path, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL);
  if (opened != INVALID_HANDLE_VALUE) {
    file.file = SystemFile(reinterpret_cast<SystemFile::Native>(opened));
    return file;
  }
  // Saved at once, since FileAttributesAt below may overwrite the last error.
  const DWORD error = GetLastError();
  const DWORD attributes = error == ERROR_ACCESS_DENIED ? FileAttributesAt(path) : INVALID_FILE_ATTRIBUTES;
  if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY)) {
    // A folder gets no reason text here, unlike the failures below.
    file.failure = FileFailure::NotRegular;
    return file;
  }
  file.failure = error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND ? FileFailure::Missing
                                                                                : FileFailure::OpenFailed;
  file.reason = SystemReason(error);
  return file;
}

// Set before main: the cards file is read through it.
[[maybe_unused]] const bool readOpenerSet = (SetReadOpener(OpenForReading), true);

}  // namespace

WindowsFileCalls& FileCalls() {
  // Built on first use, so it is ready even for calls made during static initialization.
  static WindowsFileCalls calls;
  return calls;
}

std::string SystemReason(DWORD code) {
  return code == ERROR_NO_UNICODE_TRANSLATION ? UnspelledNameReason() : SystemErrorText(code);
}

HANDLE CreateFileAt(const std::string& path, DWORD access, DWORD share, DWORD disposition, DWORD flags) {
  const WindowsFileCalls& calls = FileCalls();
  // A null entry means there is no wide call to try, and the ANSI one is used directly.
  if (calls.createFileW) {
    const HANDLE file = calls.createFileW(WideText(path).c_str(), access, share, nullptr, disposition, flags, nullptr);
    if (Answered(file != INVALID_HANDLE_VALUE)) return file;
  }
  const std::optional<std::string> ansi = Ansi(path);
  return ansi ? calls.createFile(ansi->c_str(), access, share, nullptr, disposition, flags, nullptr)
              : INVALID_HANDLE_VALUE;
}

DWORD FileAttributesAt(const std::string& path) {
  const WindowsFileCalls& calls = FileCalls();
  if (calls.fileAttributesW) {
    const DWORD attributes = calls.fileAttributesW(WideText(path).c_str());
    if (Answered(attributes != INVALID_FILE_ATTRIBUTES)) return attributes;
  }
  const std::optional<std::string> ansi = Ansi(path);
  // This ANSI call does not go through the table, so replacing table entries leaves it unchanged.
  return ansi ? GetFileAttributesA(ansi->c_str()) : INVALID_FILE_ATTRIBUTES;
}

BOOL MoveFileExAt(const std::string& from, const std::string& to, DWORD flags) {
  const WindowsFileCalls& calls = FileCalls();
  if (calls.moveFileExW) {
    const BOOL moved = calls.moveFileExW(WideText(from).c_str(), WideText(to).c_str(), flags);
    if (Answered(moved)) return moved;
  }
  // The second name is converted only if the first was, so a value in ansiTo means both are there,
  // and a failed first conversion keeps its error.
  const std::optional<std::string> ansiFrom = Ansi(from), ansiTo = ansiFrom ? Ansi(to) : std::nullopt;
  return ansiTo ? calls.moveFileEx(ansiFrom->c_str(), ansiTo->c_str(), flags) : FALSE;
}

BOOL MoveFileAt(const std::string& from, const std::string& to) {
  const WindowsFileCalls& calls = FileCalls();
  if (calls.moveFileW) {
    const BOOL moved = calls.moveFileW(WideText(from).c_str(), WideText(to).c_str());
    if (Answered(moved)) return moved;
  }
  const std::optional<std::string> ansiFrom = Ansi(from), ansiTo = ansiFrom ? Ansi(to) : std::nullopt;
  return ansiTo ? calls.moveFile(ansiFrom->c_str(), ansiTo->c_str()) : FALSE;
}

BOOL DeleteFileAt(const std::string& path) {
  const WindowsFileCalls& calls = FileCalls();
  if (calls.deleteFileW) {
    const BOOL deleted = calls.deleteFileW(WideText(path).c_str());
    if (Answered(deleted)) return deleted;
  }
  const std::optional<std::string> ansi = Ansi(path);
  return ansi ? calls.deleteFile(ansi->c_str()) : FALSE;
}

BOOL CreateFolderAt(const std::string& path) {
  const WindowsFileCalls& calls = FileCalls();
  if (calls.createDirectoryW) {
    const BOOL made = calls.createDirectoryW(WideText(path).c_str(), nullptr);
    if (Answered(made)) return made;
  }
  const std::optional<std::string> ansi = Ansi(path);
  return ansi ? CreateDirectoryA(ansi->c_str(), nullptr) : FALSE;
}

std::optional<std::string> FullShortPath(const std::string& path) {
  const WindowsFileCalls& calls = FileCalls();
  if (calls.fullPathNameW && calls.shortPathNameW) {
    wchar_t full[MAX_PATH], shortName[MAX_PATH];
    const DWORD length = calls.fullPathNameW(WideText(path).c_str(), MAX_PATH, full, nullptr);
    // On success the length leaves out the terminator; when the buffer is too small it is the size
    // needed. A length of MAX_PATH or more therefore means full holds no usable path.
    if (length > 0 && length < MAX_PATH) {
      const DWORD shortLength = calls.shortPathNameW(full, shortName, MAX_PATH);
      // No short name can be had for a file that does not exist, for instance; the full path then
      // serves.
      return Utf8Text(shortLength > 0 && shortLength < MAX_PATH ? shortName : full);
    }
    // A length above 0 here means the path was too long, which the ANSI call is not asked to
    // retry; only a stub's error leads on to it.
    if (length > 0 || GetLastError() != ERROR_CALL_NOT_IMPLEMENTED) return std::nullopt;
  }
  const std::optional<std::string> ansi = Ansi(path);
  if (!ansi) return std::nullopt;
  char full[MAX_PATH], shortName[MAX_PATH];
  const DWORD length = GetFullPathNameA(ansi->c_str(), sizeof full, full, nullptr);
  if (length == 0 || length >= sizeof full) return std::nullopt;
  const DWORD shortLength = GetShortPathNameA(full, shortName, sizeof shortName);
  if (shortLength == 0 || shortLength >= sizeof shortName) return Utf8FromAnsi(full);
  return Utf8FromAnsi(shortName);
}

HANDLE OpenShared(const std::string& path, DWORD access, DWORD disposition, DWORD flags) {
  const auto open = [&](DWORD share) { return CreateFileAt(path, access, share, disposition, flags); };
  const HANDLE file = open(FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE);
  // Windows 9x rejects FILE_SHARE_DELETE as an invalid parameter, so that error alone earns a
  // second try without it. Any other failure is returned with its last error untouched.
  if (file != INVALID_HANDLE_VALUE || GetLastError() != ERROR_INVALID_PARAMETER) return file;
  return open(FILE_SHARE_READ | FILE_SHARE_WRITE);
}
