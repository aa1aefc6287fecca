#pragma once
// The process's environment variables.

#include <optional>
#include <string>

// The variable's value, or nothing when it is not set.
std::optional<std::string> EnvironmentVariable(const char* name);

// The variable's value, empty when it is not set.
inline std::string EnvironmentText(const char* name) { return EnvironmentVariable(name).value_or(std::string()); }
