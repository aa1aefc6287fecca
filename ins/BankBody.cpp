#include "ins/BankBody.h"

#include <algorithm>
#include <cstring>

#include "ins/BankRecords.h"

namespace {

struct ChunkHeader {
  char id[4];
  std::uint32_t size;
};

void Read(ReadOnlyFile& file, std::uint64_t offset, void* into, std::size_t count) {
  if (!file.ReadAt(offset, into, count)) throw CorruptedBank();
}

ChunkHeader ReadHeader(ReadOnlyFile& file, std::uint64_t offset) {
  std::uint8_t bytes[8];
  Read(file, offset, bytes, sizeof bytes);
  ChunkHeader header;
  std::memcpy(header.id, bytes, 4);
  header.size = DoubleWord(bytes + 4);
  return header;
}

bool Is(const char (&id)[4], const char* expected) { return std::memcmp(id, expected, 4) == 0; }

// Where the chunk after one of the given size begins. RIFF pads a chunk of odd
// size with a zero byte, but some writers leave it out; a chunk identifier
// never begins with a zero byte, so the byte itself tells the two apart.
std::uint64_t After(ReadOnlyFile& file, std::uint64_t end, std::uint32_t size) {
  std::uint8_t pad = 1;
  if (size % 2 != 0 && file.ReadAt(end, &pad, 1) && pad == 0) return end + 1;
  return end;
}

}  // namespace

BankBody ReadBankBody(ReadOnlyFile& file) {
  BankBody body;
  body.version = AssumedVersion;

  char formType[4];
  Read(file, 8, formType, 4);
  if (!Is(formType, "sfbk")) throw CorruptedBank();
  std::uint8_t infoSize[4];
  Read(file, 16, infoSize, 4);
  const std::uint64_t infoEnd = After(file, 20 + std::uint64_t{DoubleWord(infoSize)}, DoubleWord(infoSize));

  // Walk to the preset data: "ifil" gives the version and jumps past the INFO
  // list; every other chunk is passed over by its size, and the first "LIST"
  // met (the sample data) ends the walk. A jump that does not move forward
  // would walk for ever, so it marks a corrupted file.
  std::uint64_t position = 24;
  for (;;) {
    const ChunkHeader header = ReadHeader(file, position);
    std::uint64_t next = After(file, position + 8 + header.size, header.size);
    if (Is(header.id, "ifil")) {
      Read(file, position + 8, &body.version, 1);
      next = infoEnd;
    }
    if (next <= position) throw CorruptedBank();
    position = next;
    if (Is(header.id, "LIST")) break;
  }

  const ChunkHeader presetData = ReadHeader(file, position);
  if (!Is(presetData.id, "LIST") || presetData.size < 4) throw CorruptedBank();
  const std::uint64_t start = position + 12;  // past the list type
  // What the records can address is read; a list declared longer keeps the
  // rest to itself.
  const std::size_t size = std::min<std::size_t>(presetData.size - 4, MaxPresetData);
  // Checked before allocating, so a size from a damaged file never asks for
  // more memory than the file could fill.
  if (start > file.Size() || size > file.Size() - start) throw CorruptedBank();
  body.bytes = std::make_unique_for_overwrite<std::uint8_t[]>(size);
  body.size = size;
  Read(file, start, body.bytes.get(), size);
  return body;
}
