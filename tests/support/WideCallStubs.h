#pragma once
// The wide calls as Windows 95, 98 and ME export them: stubs that fail with
// ERROR_CALL_NOT_IMPLEMENTED. Put in the platform's table of calls, they make
// the program take the ANSI calls, as it does on those systems.

#include "platform/windows/WindowsFileCalls.h"

namespace wide_stubs {

template <typename Result, Result Failed, typename... Arguments>
Result WINAPI NotImplemented(Arguments...) {
  SetLastError(ERROR_CALL_NOT_IMPLEMENTED);
  return Failed;
}

// The registry's calls answer with the code, not through GetLastError.
template <typename... Arguments>
LONG WINAPI RegistryNotImplemented(Arguments...) {
  return ERROR_CALL_NOT_IMPLEMENTED;
}

inline HANDLE WINAPI CreateFileNotImplemented(LPCWSTR, DWORD, DWORD, LPSECURITY_ATTRIBUTES, DWORD, DWORD, HANDLE) {
  SetLastError(ERROR_CALL_NOT_IMPLEMENTED);
  return INVALID_HANDLE_VALUE;
}

}  // namespace wide_stubs

inline void TakeAwayWideCalls(WindowsFileCalls& calls) {
  using namespace wide_stubs;
  calls.createFileW = CreateFileNotImplemented;
  calls.fileAttributesW = NotImplemented<DWORD, INVALID_FILE_ATTRIBUTES, LPCWSTR>;
  calls.moveFileExW = NotImplemented<BOOL, FALSE, LPCWSTR, LPCWSTR, DWORD>;
  calls.moveFileW = NotImplemented<BOOL, FALSE, LPCWSTR, LPCWSTR>;
  calls.deleteFileW = NotImplemented<BOOL, FALSE, LPCWSTR>;
  calls.createDirectoryW = NotImplemented<BOOL, FALSE, LPCWSTR, LPSECURITY_ATTRIBUTES>;
  calls.fullPathNameW = NotImplemented<DWORD, 0, LPCWSTR, DWORD, LPWSTR, LPWSTR*>;
  calls.shortPathNameW = NotImplemented<DWORD, 0, LPCWSTR, LPWSTR, DWORD>;
  calls.environmentW = NotImplemented<DWORD, 0, LPCWSTR, LPWSTR, DWORD>;
  calls.moduleFileNameW = NotImplemented<DWORD, 0, HMODULE, LPWSTR, DWORD>;
  calls.systemDirectoryW = NotImplemented<UINT, 0, LPWSTR, UINT>;
  calls.openKeyW = RegistryNotImplemented<HKEY, LPCWSTR, DWORD, REGSAM, PHKEY>;
  calls.queryValueW = RegistryNotImplemented<HKEY, LPCWSTR, LPDWORD, LPDWORD, LPBYTE, LPDWORD>;
  calls.queryKeyW = RegistryNotImplemented<HKEY, LPWSTR, LPDWORD, LPDWORD, LPDWORD, LPDWORD, LPDWORD, LPDWORD,
                                           LPDWORD, LPDWORD, LPDWORD, PFILETIME>;
  calls.enumValueW = RegistryNotImplemented<HKEY, DWORD, LPWSTR, LPDWORD, LPDWORD, LPDWORD, LPBYTE, LPDWORD>;
}
