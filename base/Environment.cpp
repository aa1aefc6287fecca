/*
 * Copies a variable's text out of getenv, keeping unset distinct from empty.
 */
#include "base/Environment.h"

#include <cstdlib>

std::optional<std::string> EnvironmentVariable(const char* name) {
  const char* value = std::getenv(name);
  if (!value) return std::nullopt;
  return std::string(value);
}
