// Feeds arbitrary bytes as a bank file to a one-bank document build, in every
// note-name mode and at two bank numbers, answering every question with Yes.
// Beyond the sanitizers it checks what must hold for any file: Yes never
// aborts, a skipped file defines nothing, and the patch names do not depend
// on the mode.

#include <cstdint>
#include <cstdlib>
#include <optional>
#include <vector>

#include "tests/support/BankDocument.h"
#include "tests/support/MemoryFiles.h"

namespace {

class AlwaysYes : public Prompt {
 public:
  Reply AskYesAbort(const std::string&) override { return Reply::Yes; }
  void ShowError(const std::string&) override {}
};

void Check(bool holds) {
  if (!holds) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string path = "c:\\banks\\FUZZ.sf2";
  MemoryFiles files;
  files.Put(path, std::vector<std::uint8_t>(data, data + size));
  AlwaysYes prompt;

  for (const std::int32_t bankNumber : {0, 1}) {
    std::optional<std::vector<std::string>> patch;
    for (const NoteNameMode mode : {NoteNameMode::DrumBanks, NoteNameMode::AutoDrums, NoteNameMode::Multilayered}) {
      const BankDocument read = ReadBankDocument(mode, bankNumber, path, prompt, files);
      Check(read.result == BankResult::Done || read.result == BankResult::Skipped);
      if (read.result == BankResult::Skipped) {
        Check(read.text.empty());
        continue;
      }
      if (patch) Check(read.patch == *patch);
      patch = read.patch;
    }
  }
  return 0;
}
