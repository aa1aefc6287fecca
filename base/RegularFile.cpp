/*
 * Opens a path through a replaceable opener, checks the opened file and reads it whole into
 * memory. A failure travels in the result, and the next step looks at it before touching the file.
 * A replacement opener affects only opens made after it is set.
 */
#include "base/RegularFile.h"

#include <algorithm>

#include "base/SystemFileCalls.h"

namespace {

ReadOpener opener = OpenWithTheSystem;

}  // namespace

void SetReadOpener(ReadOpener replacement) { opener = replacement; }

RegularFile OpenRegularFile(const std::string& path) {
  RegularFile file = opener(path);
  if (file.failure == FileFailure::None) CheckRegular(file);
  // Move assignment swaps, so the temporary receives the refused file and closes it here.
  if (file.failure != FileFailure::None) file.file = SystemFile();
  return file;
}

RegularFileBytes ReadRegularFile(const std::string& path, std::uint64_t limit) {
  return ReadOpenedFile(OpenRegularFile(path), limit);
}

RegularFileBytes ReadOpenedFile(RegularFile file, std::uint64_t limit) {
  if (file.failure != FileFailure::None) return {{}, file.failure, std::move(file.reason)};
  if (file.size > limit) return {{}, FileFailure::TooLarge, {}};
  // The file may grow while it is read: one byte more than the limit tells.
  const std::size_t most = static_cast<std::size_t>(limit) + 1;
  // The spare byte leaves room for the read that reports the end: 10 bytes in a buffer of 11 need
  // no growth.
  std::string bytes(static_cast<std::size_t>(file.size) + 1, '\0');
  std::size_t filled = 0;
  for (;;) {
    if (filled == bytes.size()) {
      if (bytes.size() >= most) return {{}, FileFailure::TooLarge, {}};
      bytes.resize(std::min(bytes.size() * 2, most));
    }
    std::string reason;
    const std::optional<std::size_t> count = file.file.Read(bytes.data() + filled, bytes.size() - filled, reason);
    if (!count) return {{}, FileFailure::ReadFailed, std::move(reason)};
    if (*count == 0) break;
    filled += *count;
  }
  bytes.resize(filled);
  return {std::move(bytes), FileFailure::None, {}};
}
