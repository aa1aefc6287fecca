/*
 * Finds a path whose spelling may differ from the disk in letter case. The exact path is tried
 * first. Failing that, the path is rebuilt part by part, and a folder is listed only where the
 * exact part does not exist.
 */
#include "platform/FileLookup.h"

#include <dirent.h>
#include <sys/stat.h>

#include <string_view>

#include "base/TextCase.h"

namespace {

bool Exists(const std::string& path) {
  struct stat status;
  return stat(path.c_str(), &status) == 0;
}

// The entry of folder whose name equals name ignoring case, or nothing.
std::optional<std::string> EntryIgnoringCase(const std::string& folder, std::string_view name) {
  DIR* dir = opendir(folder.c_str());
  if (!dir) return std::nullopt;
  std::optional<std::string> best;
  while (const dirent* entry = readdir(dir)) {
    const std::string_view entryName = entry->d_name;
    // Of several matches the smallest name in byte order wins, so the result does not hang on the
    // order readdir gives. Exists drops dangling links.
    if (EqualIgnoringAsciiCase(entryName, name) && (!best || entryName < *best) &&
        Exists(folder + "/" + std::string(entryName)))
      best = std::string(entryName);
  }
  closedir(dir);
  return best;
}

}  // namespace

std::optional<std::string> FindPathIgnoringCase(const std::string& path) {
  if (Exists(path)) return path;
  std::string resolved;
  std::size_t start = 0;
  for (;;) {
    const std::size_t end = path.find('/', start);
    const std::string_view part = std::string_view(path).substr(start, end - start);
    if (!part.empty() && part != "." && part != "..") {
      const std::string exact = resolved + std::string(part);
      if (Exists(exact)) {
        resolved = exact;
      } else {
        const std::optional<std::string> found = EntryIgnoringCase(resolved.empty() ? "." : resolved, part);
        if (!found) return std::nullopt;
        resolved += *found;
      }
    } else {
      // The empty part before a leading slash lands here, so for "/Banks" resolved starts as "/".
      resolved += part;
    }
    if (end == std::string::npos) return resolved;
    resolved += '/';
    start = end + 1;
  }
}
