#pragma once
// Empty folders of a test's own under the system's temporary folder, and
// counting what a case left in them.

#include <filesystem>
#include <iterator>
#include <string>

#ifdef _WIN32
#include <process.h>
#define BANKSCRIBER_PROCESS_ID _getpid()
#else
#include <unistd.h>
#define BANKSCRIBER_PROCESS_ID ::getpid()
#endif

// TEMP/group-PID/name, made empty.
inline std::filesystem::path FreshFolder(const std::string& group, const std::string& name) {
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / (group + "-" + std::to_string(BANKSCRIBER_PROCESS_ID)) / name;
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  return folder;
}

inline std::size_t Entries(const std::filesystem::path& folder) {
  return static_cast<std::size_t>(
      std::distance(std::filesystem::directory_iterator(folder), std::filesystem::directory_iterator()));
}
