#pragma once
// The window program's own options: --help and --version print their text
// and end the program before any window opens, so neither needs a display.

#include <optional>
#include <string>
#include <vector>

#include "ins/ProgramVersion.h"

inline constexpr const char* WindowUsage =
    "Usage: bankscriber [--help | --version]\n"
    "Opens the window that writes the patch and note names of cards and synthesizers as .ins,\n"
    ".midnam or .reabank files. bankscriber-cli does the same without a window.\n";
inline constexpr const char* WindowVersion = "bankscriber " BANKSCRIBER_VERSION "\n";

// The text to print for the program's arguments, or nothing to open the
// window (the toolkit takes any other argument as its own).
inline std::optional<std::string> WindowOptionsText(const std::vector<std::string>& arguments) {
  for (const std::string& argument : arguments) {
    if (argument == "--help" || argument == "-h") return WindowUsage;
    if (argument == "--version") return WindowVersion;
  }
  return std::nullopt;
}
