#include "platform/WholeFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <random>

#include "platform/FileIdentity.h"
#include "platform/FileSetSteps.h"
#include "platform/linux/Descriptor.h"

namespace {

std::string Reason(int error = errno) { return std::strerror(error); }

std::string FolderOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

// Where a chain of links ends, whether or not a file is there; a path that is
// no link is its own end.
std::string LinkEnd(std::string path, int& error) {
  for (int hop = 0; hop < 40; ++hop) {
    struct stat status;
    if (lstat(path.c_str(), &status) != 0 || !S_ISLNK(status.st_mode)) return path;
    std::string target(PATH_MAX, '\0');
    const ssize_t length = readlink(path.c_str(), target.data(), target.size());
    if (length < 0) {
      error = errno;
      return path;
    }
    target.resize(static_cast<std::size_t>(length));
    path = target.starts_with('/') ? target : FolderOf(path) + target;
  }
  error = ELOOP;
  return path;
}

// The program's own standard output or error when path leads to it.
int OwnStreamAt(const std::string& path) {
  const std::optional<FileIdentity> identity = IdentityOf(path);
  if (!identity) return -1;
  for (const int stream : {STDOUT_FILENO, STDERR_FILENO})
    if (IdentityOfDescriptor(stream) == identity) return stream;
  return -1;
}

// A file its owner has marked read-only, or one this process may not write:
// replacing it would need only the folder's permission.
int WhyNotReplaced(const std::string& path, const struct stat& status) {
  if ((status.st_mode & 0222) == 0) return EACCES;
  return faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) == 0 ? 0 : errno;
}

// Why the open file is not to be written: it is one of the inputs.
std::string WhyNotWritten(int file, std::span<const InputFile> inputs) {
  if (inputs.empty()) return {};
  const std::optional<FileIdentity> identity = IdentityOfDescriptor(file);
  if (!identity) return Reason();
  const std::optional<InputFile> input = InputFileWithIdentity(inputs, *identity);
  return input ? OverInputFileReason(*input) : std::string();
}

// A device or a pipe is written as it is.
std::string WriteInPlace(const std::string& path, std::string_view bytes, std::span<const InputFile> inputs) {
  Descriptor file(open(path.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC));
  if (!file.IsOpen()) return Reason();
  if (std::string refused = WhyNotWritten(file.get(), inputs); !refused.empty()) return refused;
  std::string reason = WriteToDescriptor(file.get(), bytes);
  const std::string closed = file.Close();
  return reason.empty() ? closed : reason;
}

// A file with several names is rewritten in place, so that every name keeps
// seeing it. The room for the longer text is taken first, so that a full disk
// or a file size limit fails before a byte of the old text has changed.
std::string RewriteInPlace(const std::string& path, std::string_view bytes, const struct stat& old,
                           std::span<const InputFile> inputs) {
  Descriptor file(open(path.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC));
  if (!file.IsOpen()) return Reason();
  if (std::string refused = WhyNotWritten(file.get(), inputs); !refused.empty()) return refused;
  const off_t length = static_cast<off_t>(bytes.size());
  if (length > old.st_size) {
    if (const int error = posix_fallocate(file.get(), 0, length); error != 0) {
      (void)!ftruncate(file.get(), old.st_size);
      return Reason(error);
    }
  }
  std::string reason = WriteToDescriptor(file.get(), bytes);
  if (reason.empty() && ftruncate(file.get(), length) != 0) reason = Reason();
  if (reason.empty() && fsync(file.get()) != 0) reason = Reason();
  const std::string closed = file.Close();
  return reason.empty() ? closed : reason;
}

// A new name in folder, short enough beside any valid file name.
std::string FreshName(const std::string& folder) {
  static std::mt19937 random{std::random_device{}()};
  static constexpr char letters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
  std::string name = folder + ".bankscriber-";
  for (int i = 0; i < 8; ++i) name += letters[random() % (sizeof letters - 1)];
  return name + ".tmp";
}

// A new file beside path. One that is to replace a file is made for this
// process alone until it takes the old file's mode; a file that replaces
// none is made with the mode every new file gets, the user's file mask
// applied by the system.
Descriptor CreateBeside(const std::string& path, std::string& temporary, bool replacing) {
  for (int attempt = 0; attempt < 100; ++attempt) {
    temporary = FreshName(FolderOf(path));
    const int file = open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOCTTY | O_CLOEXEC, replacing ? 0600 : 0666);
    if (file >= 0 || errno != EEXIST) return Descriptor(file);
  }
  return Descriptor(-1);
}

// The old file's owner and group where this process may give them, and its
// mode; a group that could not be kept gets no rights.
std::string TakeOver(int file, const struct stat& old) {
  mode_t mode = old.st_mode & 07777;
  if (fchown(file, old.st_uid, old.st_gid) != 0 && fchown(file, static_cast<uid_t>(-1), old.st_gid) != 0)
    mode &= ~mode_t(070);
  return fchmod(file, mode) == 0 ? std::string() : Reason();
}

// How a folder is synced: its file system (syncfs) or its names (fsync). A
// file system that cannot sync a folder has nothing to sync.
std::string SyncFolder(const std::string& folder, int (*sync)(int) = fsync) {
  Descriptor opened(open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (!opened.IsOpen()) return Reason();
  if (sync(opened.get()) != 0 && errno != EINVAL) return Reason();
  return opened.Close();
}

// Writes the text to a new file beside path, made durable, without putting it
// in place; a failure leaves no new file.
std::string WriteNew(const std::string& path, std::string_view bytes, const struct stat* old, std::string& temporary,
                     bool sync) {
  Descriptor file = CreateBeside(path, temporary, old != nullptr);
  if (!file.IsOpen()) return Reason();
  std::string reason = WriteToDescriptor(file.get(), bytes);
  if (reason.empty() && old) reason = TakeOver(file.get(), *old);
  if (reason.empty() && sync && fsync(file.get()) != 0) reason = Reason();
  const std::string closed = file.Close();
  if (reason.empty()) reason = closed;
  if (!reason.empty()) ::unlink(temporary.c_str());
  return reason;
}

// Why the file at path is not to be replaced: it is one of the inputs.
std::string WhyInputKept(const std::string& path, std::span<const InputFile> inputs) {
  if (inputs.empty()) return {};
  const std::optional<InputFile> input = InputFileAt(inputs, path);
  return input ? OverInputFileReason(*input) : std::string();
}

// Writes the text to a new file beside path, which then takes its place;
// a failure removes the new file and leaves the old one as it was. The file
// about to be replaced is checked again last, once the text is written.
// The folder is synced after, so that the new name is on disk too.
std::string ReplaceFile(const std::string& path, std::string_view bytes, const struct stat* old,
                        std::span<const InputFile> inputs) {
  std::string temporary;
  std::string reason = WriteNew(path, bytes, old, temporary, true);
  if (!reason.empty()) return reason;
  reason = WhyInputKept(path, inputs);
  if (reason.empty() && std::rename(temporary.c_str(), path.c_str()) != 0) reason = Reason();
  if (!reason.empty()) {
    ::unlink(temporary.c_str());
    return reason;
  }
  return SyncFolder(FolderOf(path));
}

// How a file the user named is written.
struct Target {
  enum Way { Refused, OwnStream, InPlace, Rewrite, Replace, New } way = Refused;
  std::string refused;  // why, when Refused
  int stream = -1;      // of OwnStream
  std::string file;     // where links lead
  struct stat status {};
};

Target Examine(const std::string& path, std::span<const InputFile> inputs) {
  Target target;
  auto refuse = [&target](std::string why) {
    target.refused = std::move(why);
    return target;
  };
  if ((target.stream = OwnStreamAt(path)) >= 0) {
    target.way = Target::OwnStream;
    return target;
  }
  int error = 0;
  target.file = LinkEnd(path, error);
  if (error != 0) return refuse(Reason(error));
  if (stat(target.file.c_str(), &target.status) != 0) {
    if (errno != ENOENT) return refuse(Reason());
    target.way = Target::New;
    return target;
  }
  if (S_ISDIR(target.status.st_mode)) return refuse(Reason(EISDIR));
  if (std::string kept = WhyInputKept(target.file, inputs); !kept.empty()) return refuse(kept);
  if (!S_ISREG(target.status.st_mode)) {
    target.way = Target::InPlace;
    return target;
  }
  if (const int why = WhyNotReplaced(target.file, target.status); why != 0) return refuse(Reason(why));
  target.way = target.status.st_nlink > 1 ? Target::Rewrite : Target::Replace;
  return target;
}

}  // namespace

std::string WriteWholeFile(const std::string& path, std::string_view bytes, std::span<const InputFile> inputs) {
  const Target target = Examine(path, inputs);
  switch (target.way) {
    case Target::Refused: return target.refused;
    case Target::OwnStream: return WriteToDescriptor(target.stream, bytes);
    case Target::InPlace: return WriteInPlace(target.file, bytes, inputs);
    case Target::Rewrite: return RewriteInPlace(target.file, bytes, target.status, inputs);
    case Target::Replace: return ReplaceFile(target.file, bytes, &target.status, inputs);
    case Target::New: break;
  }
  return ReplaceFile(target.file, bytes, nullptr, inputs);
}

std::string WhyNotWritable(const std::string& path, std::span<const InputFile> inputs) {
  return Examine(path, inputs).refused;
}

bool TakesFilesBeside(const std::string& path) {
  const Target::Way way = Examine(path, {}).way;
  return way == Target::Rewrite || way == Target::Replace || way == Target::New;
}

std::string WhyNotReplacedBeside(const std::string& path, std::span<const InputFile> inputs) {
  struct stat status;
  if (lstat(path.c_str(), &status) != 0) return errno == ENOENT ? WhyInputKept(path, inputs) : Reason();
  if (S_ISLNK(status.st_mode)) return WhyInputKept(path, inputs);
  if (S_ISDIR(status.st_mode)) return Reason(EISDIR);
  if (!S_ISREG(status.st_mode)) return "It is a pipe, a device or a socket, not a file";
  if (const int why = WhyNotReplaced(path, status); why != 0) return Reason(why);
  return WhyInputKept(path, inputs);
}

std::string WriteBeside(const std::string& path, std::string_view bytes, std::string& temporary) {
  struct stat old;
  const bool replacing = lstat(path.c_str(), &old) == 0 && S_ISREG(old.st_mode);
  return WriteNew(path, bytes, replacing ? &old : nullptr, temporary, false);
}

namespace {

// The folders of paths, each synced once (the paths of one folder stand together).
std::string SyncFoldersOf(std::span<const std::string> paths, int (*sync)(int)) {
  std::optional<std::string> last;
  for (const std::string& path : paths) {
    std::string folder = FolderOf(path);
    if (folder == last) continue;
    if (std::string why = SyncFolder(folder, sync); !why.empty()) return why;
    last = std::move(folder);
  }
  return {};
}

}  // namespace

// One sync of the file system they are on stands for one per file.
std::string SyncWritten(std::span<const std::string> temporaries) { return SyncFoldersOf(temporaries, syncfs); }

std::string PutInPlace(const std::string& temporary, const std::string& path) {
  return std::rename(temporary.c_str(), path.c_str()) == 0 ? std::string() : Reason();
}

std::string SyncFolders(std::span<const std::string> paths) { return SyncFoldersOf(paths, fsync); }

void RemoveFile(const std::string& path) { ::unlink(path.c_str()); }

std::string WriteToDescriptor(int descriptor, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(descriptor, bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR) continue;
    if (written < 0) return Reason();
    if (written == 0) return Reason(EIO);
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return {};
}

void IgnoreFileSizeSignal() { std::signal(SIGXFSZ, SIG_IGN); }

