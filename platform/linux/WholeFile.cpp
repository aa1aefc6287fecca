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

#include "base/Descriptor.h"
#include "platform/FileIdentity.h"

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

// A new file beside path; only this process may read it until it takes the
// old file's mode.
Descriptor CreateBeside(const std::string& path, std::string& temporary) {
  for (int attempt = 0; attempt < 100; ++attempt) {
    temporary = FreshName(FolderOf(path));
    const int file = open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOCTTY | O_CLOEXEC, 0600);
    if (file >= 0 || errno != EEXIST) return Descriptor(file);
  }
  return Descriptor(-1);
}

// The old file's owner and group where this process may give them, and its
// mode; a group that could not be kept gets no rights. A new file takes the
// mode the user's file mask leaves.
std::string TakeOver(int file, const struct stat* old) {
  if (!old) {
    const mode_t mask = umask(0);
    umask(mask);
    return fchmod(file, 0666 & ~mask) == 0 ? std::string() : Reason();
  }
  mode_t mode = old->st_mode & 07777;
  if (fchown(file, old->st_uid, old->st_gid) != 0 && fchown(file, static_cast<uid_t>(-1), old->st_gid) != 0)
    mode &= ~mode_t(070);
  return fchmod(file, mode) == 0 ? std::string() : Reason();
}

// Why the file at path is not to be replaced: it is one of the inputs.
std::string WhyInputKept(const std::string& path, std::span<const InputFile> inputs) {
  if (inputs.empty()) return {};
  const std::optional<InputFile> input = InputFileAt(inputs, path);
  return input ? OverInputFileReason(*input) : std::string();
}

// Writes the text to a new file beside path, which then takes its place; a
// failure removes the new file and leaves the old one as it was. The file
// about to be replaced is checked again last, once the text is written.
std::string ReplaceFile(const std::string& path, std::string_view bytes, const struct stat* old,
                        std::span<const InputFile> inputs) {
  std::string temporary;
  Descriptor file = CreateBeside(path, temporary);
  if (!file.IsOpen()) return Reason();
  std::string reason = WriteToDescriptor(file.get(), bytes);
  if (reason.empty()) reason = TakeOver(file.get(), old);
  if (reason.empty() && fsync(file.get()) != 0) reason = Reason();
  const std::string closed = file.Close();
  if (reason.empty()) reason = closed;
  if (reason.empty()) reason = WhyInputKept(path, inputs);
  if (reason.empty() && std::rename(temporary.c_str(), path.c_str()) != 0) reason = Reason();
  if (!reason.empty()) ::unlink(temporary.c_str());
  return reason;
}

}  // namespace

std::string WriteWholeFile(const std::string& path, std::string_view bytes, std::span<const InputFile> inputs) {
  if (const int stream = OwnStreamAt(path); stream >= 0) return WriteToDescriptor(stream, bytes);
  int error = 0;
  const std::string file = LinkEnd(path, error);
  if (error != 0) return Reason(error);
  struct stat status;
  if (stat(file.c_str(), &status) != 0) return errno == ENOENT ? ReplaceFile(file, bytes, nullptr, inputs) : Reason();
  if (S_ISDIR(status.st_mode)) return Reason(EISDIR);
  if (std::string refused = WhyInputKept(file, inputs); !refused.empty()) return refused;
  if (!S_ISREG(status.st_mode)) return WriteInPlace(file, bytes, inputs);
  if (const int refused = WhyNotReplaced(file, status); refused != 0) return Reason(refused);
  if (status.st_nlink > 1) return RewriteInPlace(file, bytes, status, inputs);
  return ReplaceFile(file, bytes, &status, inputs);
}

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

