#include "platform/ReadOnlyFile.h"

namespace {

class ReadBytes final : public FileBytes {
 public:
  explicit ReadBytes(std::size_t size) : bytes_(std::make_unique_for_overwrite<std::uint8_t[]>(size)), size_(size) {}
  std::span<const std::uint8_t> Data() const override { return {bytes_.get(), size_}; }
  std::uint8_t* Into() { return bytes_.get(); }

 private:
  std::unique_ptr<std::uint8_t[]> bytes_;
  std::size_t size_;
};

}  // namespace

std::unique_ptr<FileBytes> ReadOnlyFile::Hold(std::uint64_t offset, std::size_t count) {
  // Checked before allocating, so a size from a damaged file never asks for
  // more memory than the file could fill.
  if (offset > Size() || count > Size() - offset) return nullptr;
  auto bytes = std::make_unique<ReadBytes>(count);
  if (!ReadAt(offset, bytes->Into(), count)) return nullptr;
  return bytes;
}
