/*
 * Works out the user's configuration and documents folders from environment variables, with empty
 * text when none can be told.
 */
#include "platform/UserFolder.h"

#include "base/Environment.h"
#include "platform/PathStatus.h"
#include "platform/linux/ConfigFolder.h"

std::string ConfigFolder(const std::function<std::string(const char* name)>& variable) {
  // A relative XDG_CONFIG_HOME is ignored, as the XDG standard asks, and HOME is used instead.
  if (std::string config = variable("XDG_CONFIG_HOME"); config.starts_with('/')) return config;
  const std::string home = variable("HOME");
  return home.empty() ? home : home + "/.config";
}

std::string UserConfigFolder() {
  const std::string folder = ConfigFolder([](const char* name) { return EnvironmentText(name); });
  return folder.empty() ? folder : folder + "/bankscriber";
}

std::string UserDocumentsFolder() {
  const std::string home = EnvironmentText("HOME");
  if (home.empty()) return {};
  const std::string documents = home + (home.ends_with('/') ? "" : "/") + "Documents/";
  if (StatusOf(documents).kind == PathStatus::Kind::Other) return documents;
  // Either answer ends in a slash, so a file name can follow directly.
  return home.ends_with('/') ? home : home + "/";
}
