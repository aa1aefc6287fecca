// Differential fuzzing of the key map: for every preset of an arbitrary bank
// file, the reader's KeyMapper must give exactly the keys of the plain walk,
// and report a corrupted file exactly when the plain walk does.

#include <cstdint>
#include <cstdlib>
#include <vector>

#include "fuzz/PlainKeyWalk.h"
#include "ins/BankBody.h"
#include "tests/support/MemoryFiles.h"

namespace {

// The keys of one preset, or nothing when mapping it found the file corrupted.
template <class Map>
bool Mapped(Map map, KeySamples& keys) {
  try {
    map(keys);
    return true;
  } catch (const CorruptedBank&) {
    return false;
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  MemoryFiles files;
  files.Put("bank", std::vector<std::uint8_t>(data, data + size));
  BankBody body;
  BankRecords records;
  try {
    body = ReadBankBody(*files.Open("bank"));
    records = LocateRecords(body.Data());
  } catch (const CorruptedBank&) {
    return 0;
  }
  KeyMapper mapper(records);
  for (std::size_t preset = 0; preset < records.presetCount; ++preset) {
    KeySamples plain{}, mapped{};
    const bool plainDone = Mapped([&](KeySamples& keys) { PlainMapKeys(records, preset, keys); }, plain);
    const bool mapperDone = Mapped([&](KeySamples& keys) { mapper.MapKeys(preset, keys); }, mapped);
    if (plainDone != mapperDone || (plainDone && plain != mapped)) std::abort();
    if (!plainDone) break;  // the reader gives up on the file here
  }
  return 0;
}
