#ifndef _WIN32
#include "platform/WholeFile.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <random>

namespace fs = std::filesystem;

namespace {

std::string Reason() { return std::strerror(errno); }

std::string FreshNameBeside(const std::string& path) {
  static std::mt19937 random{std::random_device{}()};
  return path + ".tmp" + std::to_string(random() % 1000000);
}

bool Rename(const std::string& from, const std::string& to) { return std::rename(from.c_str(), to.c_str()) == 0; }

// Writes bytes through an open file and closes it; empty on success.
std::string WriteAndClose(std::FILE* file, std::string_view bytes) {
  const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size() && std::fflush(file) == 0;
  std::string reason = written ? std::string() : Reason();
  if (std::fclose(file) != 0 && reason.empty()) reason = Reason();
  return reason;
}

}  // namespace

std::string WriteWholeFile(const std::string& path, std::string_view bytes) {
  // A device or a pipe (/dev/stdout, /dev/null) cannot be replaced, only
  // written to; a link is written through, so that it keeps pointing where it
  // did and the file it points to is replaced.
  std::error_code error;
  const fs::file_status status = fs::status(path, error);
  if (fs::exists(status) && !fs::is_regular_file(status) && !fs::is_directory(status)) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    return file ? WriteAndClose(file, bytes) : Reason();
  }
  const fs::path resolved = fs::exists(status) ? fs::canonical(path, error) : fs::path(path);
  const std::string target = error ? path : resolved.string();

  std::string temporary;
  std::FILE* file = nullptr;
  for (int attempt = 0; attempt < 100 && !file; ++attempt) {
    temporary = FreshNameBeside(target);
    file = std::fopen(temporary.c_str(), "wbx");  // never takes over an existing file
    if (!file && errno != EEXIST) return Reason();
  }
  if (!file) return Reason();

  std::string reason = WriteAndClose(file, bytes);
  if (reason.empty() && !Rename(temporary, target)) reason = Reason();
  if (!reason.empty()) std::remove(temporary.c_str());
  return reason;
}
#endif
