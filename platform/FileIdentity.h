#pragma once
// Which file a path or an open descriptor is, by the file system's own
// identity (device and file number), so that two names, a link and a hard
// link all compare equal when they lead to the same file.

#include <cstdint>
#include <optional>
#include <string>

struct FileIdentity {
  std::uint64_t device = 0;
  std::uint64_t number = 0;
  // Where the file system gives no file number (FAT on Windows 95/98/ME):
  // the file's full short path name in capitals, so that other spellings of
  // one path still compare equal. Empty where the number is known.
  std::string name;
  bool operator==(const FileIdentity&) const = default;
};

// The file path leads to, links followed; nothing when there is none.
std::optional<FileIdentity> IdentityOf(const std::string& path);

// The file an open descriptor is; nothing when the descriptor is closed, or
// when the system gives no file number for it.
std::optional<FileIdentity> IdentityOfDescriptor(int descriptor);
