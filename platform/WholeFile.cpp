#include "platform/WholeFile.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <random>

#ifdef _WIN32
#include <windows.h>
#endif

namespace {

std::string Reason() { return std::strerror(errno); }

std::string FreshNameBeside(const std::string& path) {
  static std::mt19937 random{std::random_device{}()};
  return path + ".tmp" + std::to_string(random() % 1000000);
}

bool Rename(const std::string& from, const std::string& to) {
#ifdef _WIN32
  return MoveFileExA(from.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0;
#else
  return std::rename(from.c_str(), to.c_str()) == 0;
#endif
}

}  // namespace

std::string WriteWholeFile(const std::string& path, std::string_view bytes) {
  std::string temporary;
  std::FILE* file = nullptr;
  for (int attempt = 0; attempt < 100 && !file; ++attempt) {
    temporary = FreshNameBeside(path);
    file = std::fopen(temporary.c_str(), "wbx");  // never takes over an existing file
    if (!file && errno != EEXIST) return Reason();
  }
  if (!file) return Reason();

  const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size() && std::fflush(file) == 0;
  std::string reason = written ? std::string() : Reason();
  if (std::fclose(file) != 0 && reason.empty()) reason = Reason();
  if (reason.empty() && !Rename(temporary, path)) reason = Reason();
  if (!reason.empty()) std::remove(temporary.c_str());
  return reason;
}
