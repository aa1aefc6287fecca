#pragma once
// What a path names, and making folders, through the system's own calls: the
// Windows programs must run where only the ANSI (A) functions work, so
// neither std::filesystem nor the file streams are used for this.

#include <cstdint>
#include <string>

struct PathStatus {
  enum class Kind { Missing, File, Other, Unknown };
  Kind kind = Kind::Unknown;
  std::uint64_t size = 0;  // of a File
  std::string reason;      // why the kind is Unknown
};

// Links followed; a folder, a device or a pipe is Other.
PathStatus StatusOf(const std::string& path);

// Makes folder and every missing folder above it; empty on success,
// otherwise the system's reason.
std::string MakeFolders(const std::string& folder);
