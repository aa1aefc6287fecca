/*
 * Reads the file front to back through one descriptor whose offset is the shared state: each read
 * continues where the last read or seek stopped, so the calls must keep their order.
 */
#include "bench/MinimalRead.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstring>
#include <stdexcept>

namespace {

class Fd {
 public:
  explicit Fd(const std::string& path) : fd_(::open(path.c_str(), O_RDONLY)) {
    // Throwing here skips the destructor, so close never gets a negative descriptor.
    if (fd_ < 0) throw std::runtime_error("cannot open " + path);
  }
  ~Fd() { ::close(fd_); }
  Fd(const Fd&) = delete;
  Fd& operator=(const Fd&) = delete;

  void ReadAll(void* into, std::size_t count) const {
    if (::read(fd_, into, count) != static_cast<ssize_t>(count)) throw std::runtime_error("short read");
  }
  void Seek(off_t offset) const {
    if (::lseek(fd_, offset, SEEK_SET) != offset) throw std::runtime_error("bad seek");
  }

 private:
  int fd_;
};

// Lowest byte first; the cast keeps a top byte of 128 or more from overflowing int.
std::uint32_t Size(const std::uint8_t* header) {
  return header[4] | header[5] << 8 | header[6] << 16 | static_cast<std::uint32_t>(header[7]) << 24;
}

}  // namespace

PresetData ReadPresetData(const std::string& path) {
  const Fd file(path);
  // RIFF header and form type, then the INFO list's header.
  std::uint8_t header[12];
  file.ReadAll(header, 12);
  off_t position = 12;
  for (int list = 0; list < 2; ++list) {  // INFO, then the sample data
    file.ReadAll(header, 8);
    position += 8 + static_cast<off_t>(Size(header));
    file.Seek(position);
  }
  file.ReadAll(header, 12);  // the pdta list's header and list type
  if (std::memcmp(header, "LIST", 4) != 0 || Size(header) < 4) throw std::runtime_error("no preset data");
  PresetData body;
  // The size counts the four-byte list type already read, so 100 leaves 96; the check above keeps
  // the subtraction from wrapping.
  body.size = Size(header) - 4;
  body.bytes = std::make_unique_for_overwrite<std::uint8_t[]>(body.size);
  file.ReadAll(body.bytes.get(), body.size);
  return body;
}
