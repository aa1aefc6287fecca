/*
 * Builds the path from what the system or the environment gives, without checking that the folder
 * exists.
 */
#include "platform/UserFolder.h"

#include <cstdlib>

#ifdef _WIN32
#include <windows.h>
#include <shlobj.h>

std::string UserConfigFolder() {
  // SHGetFolderPathA takes no buffer size and expects MAX_PATH characters.
  char folder[MAX_PATH];
  if (SHGetFolderPathA(nullptr, CSIDL_APPDATA, nullptr, SHGFP_TYPE_CURRENT, folder) != S_OK) return {};
  return std::string(folder) + "\\Bankscriber";
}

#else

namespace {

std::string Variable(const char* name) {
  const char* value = std::getenv(name);
  // Unset and empty variables look alike to UserConfigFolder.
  return value ? value : "";
}

}  // namespace

std::string UserConfigFolder() {
  if (const std::string config = Variable("XDG_CONFIG_HOME"); config.starts_with('/')) return config + "/bankscriber";
  if (const std::string home = Variable("HOME"); !home.empty()) return home + "/.config/bankscriber";
  return {};
}

#endif
