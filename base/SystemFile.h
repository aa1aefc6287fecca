#pragma once
// An open file of this system, closed however the function that opened it
// ends: a descriptor on Linux, a HANDLE on Windows, held in a number wide
// enough for either, -1 for none (INVALID_HANDLE_VALUE is -1 too). Its calls
// are each system's own, in base/linux/ and base/windows/.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>

class SystemFile {
 public:
  using Native = std::intptr_t;

  explicit SystemFile(Native file = -1) : file_(file) {}
  ~SystemFile() {
    if (IsOpen()) Close(file_);
  }
  SystemFile(SystemFile&& other) noexcept : file_(std::exchange(other.file_, -1)) {}
  SystemFile& operator=(SystemFile&& other) noexcept {
    std::swap(file_, other.file_);
    return *this;
  }

  Native get() const { return file_; }
  bool IsOpen() const { return file_ != -1; }

  // Up to count bytes from the file's position into into: how many, 0 at its
  // end; nothing with reason set to the system's when the read failed.
  std::optional<std::size_t> Read(char* into, std::size_t count, std::string& reason);

 private:
  static void Close(Native file);

  Native file_;
};
