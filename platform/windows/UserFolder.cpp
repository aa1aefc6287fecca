#include "platform/UserFolder.h"

#include <optional>

#include <windows.h>
#include <shlobj.h>

#include "platform/windows/SystemText.h"

namespace {

using FolderPathCall = HRESULT(WINAPI*)(HWND, int, HANDLE, DWORD, LPSTR);
using WideFolderPathCall = HRESULT(WINAPI*)(HWND, int, HANDLE, DWORD, LPWSTR);

// SHGetFolderPathW, else SHGetFolderPathA, of the library, looked up at run
// time: Windows 95 and 98 have it only through the redistributable
// SHFOLDER.DLL, ME and later in shell32 too; the wide one answers only on NT.
// The library stays loaded: it is the system's.
std::optional<std::string> ShellFolder(const char* library, int which) {
  const HMODULE module = LoadLibraryA(library);
  if (!module) return std::nullopt;
  const auto wide =
      reinterpret_cast<WideFolderPathCall>(reinterpret_cast<void*>(GetProcAddress(module, "SHGetFolderPathW")));
  wchar_t wideFolder[MAX_PATH];
  if (wide && wide(nullptr, which, nullptr, SHGFP_TYPE_CURRENT, wideFolder) == S_OK)
    return Utf8Text(wideFolder);
  const auto call =
      reinterpret_cast<FolderPathCall>(reinterpret_cast<void*>(GetProcAddress(module, "SHGetFolderPathA")));
  char folder[MAX_PATH];
  if (!call || call(nullptr, which, nullptr, SHGFP_TYPE_CURRENT, folder) != S_OK) return std::nullopt;
  return Utf8FromAnsi(folder);
}

// Where Windows 95 and 98 without user profiles keep every program's data,
// and what SHFOLDER.DLL answers there.
std::optional<std::string> WindowsAppDataFolder() {
  char windows[MAX_PATH];
  const UINT length = GetWindowsDirectoryA(windows, sizeof windows);
  if (length == 0 || length >= sizeof windows) return std::nullopt;
  std::string folder = Utf8FromAnsi(std::string_view(windows, length));
  if (folder.back() != '\\') folder += '\\';
  return folder + "Application Data";
}

}  // namespace

std::string UserConfigFolder() {
  std::optional<std::string> folder = ShellFolder("shell32.dll", CSIDL_APPDATA);
  if (!folder) folder = ShellFolder("shfolder.dll", CSIDL_APPDATA);
  if (!folder) folder = WindowsAppDataFolder();
  return folder ? *folder + "\\Bankscriber" : std::string();
}

std::string UserDocumentsFolder() {
  std::optional<std::string> folder = ShellFolder("shell32.dll", CSIDL_PERSONAL);
  if (!folder) folder = ShellFolder("shfolder.dll", CSIDL_PERSONAL);
  if (!folder || folder->empty()) return {};
  return folder->back() == '\\' ? *folder : *folder + '\\';
}
