#include "platform/UserFolder.h"

#include "base/Environment.h"
#include "platform/PathStatus.h"

std::string UserConfigFolder() {
  if (const std::string config = EnvironmentText("XDG_CONFIG_HOME"); config.starts_with('/'))
    return config + "/bankscriber";
  if (const std::string home = EnvironmentText("HOME"); !home.empty()) return home + "/.config/bankscriber";
  return {};
}

std::string UserDocumentsFolder() {
  const std::string home = EnvironmentText("HOME");
  if (home.empty()) return {};
  const std::string documents = home + (home.ends_with('/') ? "" : "/") + "Documents/";
  if (StatusOf(documents).kind == PathStatus::Kind::Other) return documents;
  return home.ends_with('/') ? home : home + "/";
}
