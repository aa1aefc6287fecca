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
bool Mapped(Map map, KeyArray& keys) {
  try {
    map(keys);
    return true;
  } catch (const CorruptedBank&) {
    return false;
  }
}

// The mapper's runs key by key; the runs must be in ascending order, apart
// and not empty.
void Expand(const KeySamples& runs, KeyArray& keys) {
  int next = 0;
  for (const SampleRun& run : runs) {
    if (run.first < next || run.last < run.first || run.last > 127 || !run.sample) std::abort();
    for (int key = run.first; key <= run.last; ++key) keys[key] = run.sample;
    next = run.last + 1;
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
    KeyArray plain{}, mapped{};
    KeySamples runs;
    const bool plainDone = Mapped([&](KeyArray& keys) { PlainMapKeys(records, preset, keys); }, plain);
    const bool mapperDone = Mapped(
        [&](KeyArray& keys) {
          mapper.MapKeys(preset, runs);
          Expand(runs, keys);
        },
        mapped);
    if (plainDone != mapperDone || (plainDone && plain != mapped)) std::abort();
    if (!plainDone) break;  // the reader gives up on the file here
  }
  return 0;
}
