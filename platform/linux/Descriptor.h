#pragma once
// An open file descriptor, closed however the function that opened it ends.

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>
#include <utility>

class Descriptor {
 public:
  explicit Descriptor(int descriptor = -1) : descriptor_(descriptor) {}
  ~Descriptor() {
    if (descriptor_ >= 0) ::close(descriptor_);
  }
  Descriptor(Descriptor&& other) noexcept : descriptor_(std::exchange(other.descriptor_, -1)) {}
  Descriptor& operator=(Descriptor&& other) noexcept {
    std::swap(descriptor_, other.descriptor_);
    return *this;
  }

  int get() const { return descriptor_; }
  bool IsOpen() const { return descriptor_ >= 0; }
  // Closes now, empty or the system's reason: a failed close can be a failed
  // write.
  std::string Close() {
    const int descriptor = std::exchange(descriptor_, -1);
    return ::close(descriptor) == 0 ? std::string() : std::strerror(errno);
  }
  // Hands the descriptor over to a new owner.
  int Release() { return std::exchange(descriptor_, -1); }

 private:
  int descriptor_;
};
