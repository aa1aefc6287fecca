#pragma once
// The Windows file calls whose answers differ between Windows NT and Windows
// 95/98/ME, reached through one table so that tests can give the answers of
// the other family: 9x exports MoveFileExA but fails it with
// ERROR_CALL_NOT_IMPLEMENTED, refuses FILE_SHARE_DELETE, reads files only at
// the file pointer, and on FAT may give no file index. What the system
// answers decides, never its version number.
//
// Paths inside the program are UTF-8 (SystemText.h). They reach the system
// through the wide calls, looked up at run time, where the system implements
// them (NT); where it has none or only their 9x stubs (which fail with
// ERROR_CALL_NOT_IMPLEMENTED), through the ANSI calls in the ANSI code page,
// and a name that code page cannot spell fails with
// ERROR_NO_UNICODE_TRANSLATION. Tests take the wide calls away to be 9x.

#include "base/windows/WindowsCalls.h"  // windows.h, DiskFileSize

#include <cstdint>
#include <optional>
#include <string>

// A function of a library the program has loaded, by name, or nothing.
template <typename Call>
Call SystemCall(const char* library, const char* name) {
  const HMODULE module = GetModuleHandleA(library);
  return module ? reinterpret_cast<Call>(reinterpret_cast<void*>(GetProcAddress(module, name))) : nullptr;
}

template <typename Call>
Call Kernel32Call(const char* name) {
  return SystemCall<Call>("kernel32.dll", name);
}

template <typename Call>
Call Advapi32Call(const char* name) {
  return SystemCall<Call>("advapi32.dll", name);
}

struct WindowsFileCalls {
  decltype(&CreateFileA) createFile = CreateFileA;
  decltype(&MoveFileExA) moveFileEx = MoveFileExA;
  decltype(&MoveFileA) moveFile = MoveFileA;
  decltype(&DeleteFileA) deleteFile = DeleteFileA;
  decltype(&ReadFile) readFile = ReadFile;
  decltype(&GetFileInformationByHandle) fileInformation = GetFileInformationByHandle;
  decltype(&CreateFileW) createFileW = Kernel32Call<decltype(&CreateFileW)>("CreateFileW");
  decltype(&GetFileAttributesW) fileAttributesW = Kernel32Call<decltype(&GetFileAttributesW)>("GetFileAttributesW");
  decltype(&MoveFileExW) moveFileExW = Kernel32Call<decltype(&MoveFileExW)>("MoveFileExW");
  decltype(&MoveFileW) moveFileW = Kernel32Call<decltype(&MoveFileW)>("MoveFileW");
  decltype(&DeleteFileW) deleteFileW = Kernel32Call<decltype(&DeleteFileW)>("DeleteFileW");
  decltype(&CreateDirectoryW) createDirectoryW = Kernel32Call<decltype(&CreateDirectoryW)>("CreateDirectoryW");
  decltype(&GetFullPathNameW) fullPathNameW = Kernel32Call<decltype(&GetFullPathNameW)>("GetFullPathNameW");
  decltype(&GetShortPathNameW) shortPathNameW = Kernel32Call<decltype(&GetShortPathNameW)>("GetShortPathNameW");
  decltype(&GetEnvironmentVariableW) environmentW =
      Kernel32Call<decltype(&GetEnvironmentVariableW)>("GetEnvironmentVariableW");
  decltype(&GetModuleFileNameW) moduleFileNameW = Kernel32Call<decltype(&GetModuleFileNameW)>("GetModuleFileNameW");
  decltype(&GetSystemDirectoryW) systemDirectoryW =
      Kernel32Call<decltype(&GetSystemDirectoryW)>("GetSystemDirectoryW");
  // The registry's wide calls answer with their error code.
  decltype(&RegOpenKeyExW) openKeyW = Advapi32Call<decltype(&RegOpenKeyExW)>("RegOpenKeyExW");
  decltype(&RegQueryValueExW) queryValueW = Advapi32Call<decltype(&RegQueryValueExW)>("RegQueryValueExW");
  decltype(&RegQueryInfoKeyW) queryKeyW = Advapi32Call<decltype(&RegQueryInfoKeyW)>("RegQueryInfoKeyW");
  decltype(&RegEnumValueW) enumValueW = Advapi32Call<decltype(&RegEnumValueW)>("RegEnumValueW");
};

// The calls in use: the system's own unless a test replaced some.
WindowsFileCalls& FileCalls();

// The system's wording of an error code, without its trailing line end;
// ours for a name the ANSI code page cannot spell.
std::string SystemReason(DWORD code);

// The file calls on a UTF-8 path, wide where the system has them, ANSI
// otherwise; they answer as the calls they stand for.
HANDLE CreateFileAt(const std::string& path, DWORD access, DWORD share, DWORD disposition, DWORD flags);
DWORD FileAttributesAt(const std::string& path);
BOOL MoveFileExAt(const std::string& from, const std::string& to, DWORD flags);
BOOL MoveFileAt(const std::string& from, const std::string& to);
BOOL DeleteFileAt(const std::string& path);
BOOL CreateFolderAt(const std::string& path);
// The full path in short (8.3) names where the system has them; nothing
// when the system cannot tell.
std::optional<std::string> FullShortPath(const std::string& path);

// CreateFileAt sharing read, write and, where the system knows it, delete:
// 9x refuses FILE_SHARE_DELETE as an invalid parameter.
HANDLE OpenShared(const std::string& path, DWORD access, DWORD disposition, DWORD flags);
