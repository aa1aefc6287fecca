#pragma once
// The Windows file calls whose answers differ between Windows NT and Windows
// 95/98/ME, reached through one table so that tests can give the answers of
// the other family: 9x exports MoveFileExA but fails it with
// ERROR_CALL_NOT_IMPLEMENTED, refuses FILE_SHARE_DELETE, reads files only at
// the file pointer, and on FAT may give no file index. What the system
// answers decides, never its version number.

#ifndef NOMINMAX
#define NOMINMAX
#endif
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>

#include <cstdint>
#include <optional>
#include <string>

struct WindowsFileCalls {
  decltype(&CreateFileA) createFile = CreateFileA;
  decltype(&MoveFileExA) moveFileEx = MoveFileExA;
  decltype(&MoveFileA) moveFile = MoveFileA;
  decltype(&DeleteFileA) deleteFile = DeleteFileA;
  decltype(&ReadFile) readFile = ReadFile;
  decltype(&GetFileInformationByHandle) fileInformation = GetFileInformationByHandle;
};

// The calls in use: the system's own unless a test replaced some.
WindowsFileCalls& FileCalls();

// The system's wording of an error code, without its trailing line end.
std::string SystemReason(DWORD code);

// CreateFileA sharing read, write and, where the system knows it, delete:
// 9x refuses FILE_SHARE_DELETE as an invalid parameter.
HANDLE OpenSharedA(const char* path, DWORD access, DWORD disposition, DWORD flags);

// The size of a file on disk; nothing for a pipe, a console or a device.
// GetFileSize, as Windows 95 has no GetFileSizeEx.
std::optional<std::uint64_t> DiskFileSize(HANDLE file);
