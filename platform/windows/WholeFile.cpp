// Writing a file whole on Windows: the text goes to a new file beside the
// target, which then takes the target's place (WindowsSaveTarget.h). The
// null device and a pipe cannot be replaced, only written to; other device
// names and read-only files are refused.

#include <fcntl.h>
#include <io.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "base/windows/WindowsHeader.h"
#include "platform/FileSetSteps.h"
#include "platform/WholeFile.h"
#include "platform/windows/WindowsFileCalls.h"
#include "platform/windows/WindowsSaveTarget.h"

namespace {

std::string Reason(DWORD code) { return SystemReason(code); }

std::string LastReason() { return Reason(GetLastError()); }

class FileHandle {
 public:
  explicit FileHandle(HANDLE handle) : handle_(handle) {}
  ~FileHandle() { Close(); }
  FileHandle(const FileHandle&) = delete;
  FileHandle& operator=(const FileHandle&) = delete;
  bool IsOpen() const { return handle_ != INVALID_HANDLE_VALUE; }
  HANDLE Get() const { return handle_; }
  bool Close() {
    const bool closed = !IsOpen() || CloseHandle(handle_);
    handle_ = INVALID_HANDLE_VALUE;
    return closed;
  }

 private:
  HANDLE handle_;
};

// Empty on success.
std::string WriteAll(HANDLE file, std::string_view bytes) {
  while (!bytes.empty()) {
    const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(bytes.size(), 1u << 30));
    DWORD written = 0;
    if (!WriteFile(file, bytes.data(), chunk, &written, nullptr)) return LastReason();
    if (written == 0) return Reason(ERROR_WRITE_FAULT);
    bytes.remove_prefix(written);
  }
  return {};
}

// A character device or a pipe at path; a file, a folder or nothing is none.
bool IsDevice(const std::string& path) {
  const FileHandle file(CreateFileAt(path, 0, FILE_SHARE_READ | FILE_SHARE_WRITE, OPEN_EXISTING,
                                     FILE_FLAG_BACKUP_SEMANTICS));
  if (!file.IsOpen()) return false;
  const DWORD type = GetFileType(file.Get());
  return type == FILE_TYPE_CHAR || type == FILE_TYPE_PIPE;
}

std::string WriteInPlace(const std::string& path, std::string_view bytes) {
  FileHandle file(CreateFileAt(path, GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, OPEN_EXISTING,
                               FILE_ATTRIBUTE_NORMAL));
  if (!file.IsOpen()) return LastReason();
  std::string reason = WriteAll(file.Get(), bytes);
  if (!file.Close() && reason.empty()) reason = LastReason();
  return reason;
}

// A new file beside path that did not exist before, or an invalid handle
// with the reason.
HANDLE CreateBeside(const std::string& path, std::string& name, std::string& reason) {
  for (unsigned attempt = 0; attempt < 100; ++attempt) {
    name = TemporaryNameBeside(path, attempt);
    const HANDLE file = CreateFileAt(name, GENERIC_WRITE, 0, CREATE_NEW, FILE_ATTRIBUTE_NORMAL);
    if (file != INVALID_HANDLE_VALUE) return file;
    const DWORD error = GetLastError();
    if (error != ERROR_FILE_EXISTS && error != ERROR_ALREADY_EXISTS) {
      reason = Reason(error);
      return INVALID_HANDLE_VALUE;
    }
  }
  reason = Reason(ERROR_FILE_EXISTS);
  return INVALID_HANDLE_VALUE;
}

// Why the file at path is not to be replaced: it is one of the inputs, by
// its volume and file index, whatever name leads to it.
std::string WhyInputKept(const std::string& path, std::span<const InputFile> inputs) {
  if (inputs.empty()) return {};
  const std::optional<InputFile> input = InputFileAt(inputs, path);
  return input ? OverInputFileReason(*input) : std::string();
}

}  // namespace

std::string WriteWholeFile(const std::string& path, std::string_view bytes, std::span<const InputFile> inputs) {
  if (const std::string refused = RefusedTarget(path); !refused.empty()) return refused;
  if (const std::optional<int> console = OwnConsoleOutput(path)) return WriteToDescriptor(*console, bytes);
  if (IsDevice(path)) return WriteInPlace(path, bytes);
  if (std::string refused = WhyInputKept(path, inputs); !refused.empty()) return refused;

  std::string temporary, reason;
  FileHandle file(CreateBeside(path, temporary, reason));
  if (!file.IsOpen()) return reason;
  reason = WriteAll(file.Get(), bytes);
  if (reason.empty() && !FlushFileBuffers(file.Get())) reason = LastReason();
  if (!file.Close() && reason.empty()) reason = LastReason();
  // Checked again last: a link may lead there since.
  if (reason.empty()) reason = WhyInputKept(path, inputs);
  if (reason.empty()) reason = ReplaceWith(temporary, path);
  if (!reason.empty()) DeleteFileAt(temporary);
  return reason;
}

std::string WhyNotWritable(const std::string& path, std::span<const InputFile> inputs) {
  if (std::string refused = RefusedTarget(path); !refused.empty()) return refused;
  if (OwnConsoleOutput(path) || IsDevice(path)) return {};
  const DWORD attributes = FileAttributesAt(path);
  // What MoveFileExA answers for a folder.
  if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY)) return Reason(ERROR_ACCESS_DENIED);
  return WhyInputKept(path, inputs);
}

bool TakesFilesBeside(const std::string& path) { return !OwnConsoleOutput(path) && !IsDevice(path); }

std::string WhyNotReplacedBeside(const std::string& path, std::span<const InputFile> inputs) {
  if (path.size() >= MAX_PATH) return Reason(ERROR_FILENAME_EXCED_RANGE);
  if (std::string refused = RefusedTarget(path); !refused.empty()) return refused;
  const DWORD attributes = FileAttributesAt(path);
  if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY)) return Reason(ERROR_ACCESS_DENIED);
  return WhyInputKept(path, inputs);
}

// Each file is flushed as it is written: Windows has no sync of a folder or
// of the files of a volume that an ordinary user may call.
std::string WriteBeside(const std::string& path, std::string_view bytes, std::string& temporary) {
  std::string reason;
  FileHandle file(CreateBeside(path, temporary, reason));
  if (!file.IsOpen()) return reason;
  reason = WriteAll(file.Get(), bytes);
  if (reason.empty() && !FlushFileBuffers(file.Get())) reason = LastReason();
  if (!file.Close() && reason.empty()) reason = LastReason();
  if (!reason.empty()) DeleteFileAt(temporary);
  return reason;
}

std::string SyncWritten(std::span<const std::string>) { return {}; }

std::string PutInPlace(const std::string& temporary, const std::string& path) { return ReplaceWith(temporary, path); }

// The moves write through.
std::string SyncFolders(std::span<const std::string>) { return {}; }

void RemoveFile(const std::string& path) { DeleteFileAt(path); }

std::string WriteToDescriptor(int descriptor, std::string_view bytes) {
  // The text has its own line ends: no translation.
  _setmode(descriptor, _O_BINARY);
  while (!bytes.empty()) {
    const unsigned chunk = static_cast<unsigned>(std::min<std::size_t>(bytes.size(), 1u << 30));
    const int written = _write(descriptor, bytes.data(), chunk);
    if (written < 0) return std::strerror(errno);
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return {};
}

// Windows has no file size signal.
void IgnoreFileSizeSignal() {}
