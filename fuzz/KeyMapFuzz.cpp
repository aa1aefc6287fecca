// Differential fuzzing of the key map: for every preset of an arbitrary bank
// file, the reader's KeyMapper must give exactly the keys of the plain walk,
// and report a corrupted file exactly when the plain walk does.

#include <cstdint>
#include <cstdlib>
#include <span>

#include "tests/support/PlainKeyWalk.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (!KeyMapDisagreement(std::span(data, size)).empty()) std::abort();
  return 0;
}
