#pragma once
// Splitting a path into its folder and its name. A backslash, a colon and a
// slash all end a folder: paths come from Windows settings and from Linux.

#include <string>
#include <string_view>

// The length of the folder part, its last separator included; 0 without one.
inline std::size_t FolderLength(std::string_view path) {
  const std::size_t last = path.find_last_of("\\:/");
  return last == std::string_view::npos ? 0 : last + 1;
}

// Everything up to and including the last separator, or empty.
inline std::string_view PathPart(std::string_view path) { return path.substr(0, FolderLength(path)); }

// The name without its folder.
inline std::string_view FileNamePart(std::string_view path) { return path.substr(FolderLength(path)); }

// The folder that holds folder, without its last separator; empty for a
// bare name or a root ("/", "C:\\", "C:").
inline std::string FolderAbove(const std::string& folder) {
  std::string_view above = PathPart(folder);
  while (!above.empty() && (above.back() == '/' || above.back() == '\\')) above.remove_suffix(1);
  if (above.empty() || above.back() == ':') return {};
  return std::string(above);
}
