#include "base/SystemFileCalls.h"

#include "base/windows/WindowsCalls.h"

namespace {

HANDLE Handle(SystemFile::Native file) { return reinterpret_cast<HANDLE>(file); }

}  // namespace

// The ANSI call, as 9x has no other: its text is in the ANSI code page.
std::string SystemErrorText(DWORD code) {
  char* text = nullptr;
  const DWORD length =
      FormatMessageA(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
                     nullptr, code, 0, reinterpret_cast<char*>(&text), 0, nullptr);
  std::wstring wide(length, L'\0');
  const int wideLength = length ? MultiByteToWideChar(CP_ACP, 0, text, static_cast<int>(length), wide.data(),
                                                      static_cast<int>(wide.size()))
                                : 0;
  LocalFree(text);
  std::string reason = wideLength > 0 ? Utf8Text(std::wstring_view(wide.data(), static_cast<std::size_t>(wideLength)))
                                      : "error " + std::to_string(code);
  while (!reason.empty() && (reason.back() == '\n' || reason.back() == '\r' || reason.back() == ' '))
    reason.pop_back();
  return reason;
}

std::optional<std::uint64_t> DiskFileSize(HANDLE file) {
  if (GetFileType(file) != FILE_TYPE_DISK) return std::nullopt;
  DWORD high = 0;
  const DWORD low = GetFileSize(file, &high);
  if (low == INVALID_FILE_SIZE && GetLastError() != NO_ERROR) return std::nullopt;
  return (std::uint64_t(high) << 32) | low;
}

// Every Windows program has the platform layer, whose opener spells the
// path for the system and words what the system says of it.
RegularFile OpenWithTheSystem(const std::string& /*path*/) {
  RegularFile file;
  file.failure = FileFailure::OpenFailed;
  file.reason = "no opener for this system's files was set";
  return file;
}

// A pipe, a console or a device is no regular file, nor is a folder, which
// the opener does not open. Their reads block already.
void CheckRegular(RegularFile& file) {
  const HANDLE handle = Handle(file.file.get());
  if (const std::optional<std::uint64_t> size = DiskFileSize(handle)) {
    file.size = *size;
  } else if (GetFileType(handle) != FILE_TYPE_DISK) {
    file.failure = FileFailure::NotRegular;
  } else {
    file.failure = FileFailure::OpenFailed;
    file.reason = SystemErrorText(GetLastError());
  }
}

// Windows 95/98/ME read files only at the file pointer, as here.
std::optional<std::size_t> SystemFile::Read(char* into, std::size_t count, std::string& reason) {
  const DWORD asked = count > 0x40000000 ? 0x40000000 : static_cast<DWORD>(count);
  DWORD read = 0;
  if (ReadFile(Handle(file_), into, asked, &read, nullptr)) return read;
  reason = SystemErrorText(GetLastError());
  return std::nullopt;
}

void SystemFile::Close(Native file) { CloseHandle(Handle(file)); }
