/*
 * Picks the settings folder from the environment; a relative XDG_CONFIG_HOME is passed over for
 * HOME.
 */
#include "platform/UserFolder.h"

#include "base/Environment.h"

std::string UserConfigFolder() {
  if (const std::string config = EnvironmentText("XDG_CONFIG_HOME"); config.starts_with('/'))
    return config + "/bankscriber";
  if (const std::string home = EnvironmentText("HOME"); !home.empty()) return home + "/.config/bankscriber";
  return {};
}
