/*
 * Gives the running program's folder with its trailing slash, or an empty text on failure.
 */
#include "platform/ProgramFolder.h"

#include <unistd.h>

#include <vector>

std::string ProgramFolder() {
  std::vector<char> path(4096);
  const ssize_t length = readlink("/proc/self/exe", path.data(), path.size());
  // readlink cuts a long target silently, so a full buffer counts as failure.
  if (length <= 0 || static_cast<std::size_t>(length) >= path.size()) return {};
  const std::string program(path.data(), static_cast<std::size_t>(length));
  return program.substr(0, program.rfind('/') + 1);
}
