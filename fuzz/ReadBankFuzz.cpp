// Feeds arbitrary bytes to ReadBank as a bank file, in every note-name mode and
// at two bank numbers, answering every question with Yes. Beyond the
// sanitizers it checks what must hold for any file: Yes never aborts, a
// skipped file appends nothing, and the patch names do not depend on the mode.

#include <cstdint>
#include <cstdlib>
#include <vector>

#include "ins/INSfile.h"
#include "tests/support/MemoryFiles.h"

namespace {

class AlwaysYes : public Prompt {
 public:
  Reply AskYesAbort(const std::string&) override { return Reply::Yes; }
  void ShowError(const std::string&) override {}
};

struct Lists {
  LineList patch, note, melodic, drum;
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
  const std::vector<TCardEntry> noCards;
  const TINSfile document(noCards, prompt, files);

  for (const std::int32_t bankNumber : {0, 1}) {
    std::string patchText;
    bool patchSeen = false;
    for (const TNoteNameMode mode : {nmDrumBanks, nmAutoDrums, nmMultilayered}) {
      Lists lists;
      lists.patch.Add("kept");
      const TBankResult result =
          document.ReadBank(mode, bankNumber, path, lists.patch, lists.note, lists.melodic, lists.drum);
      Check(result == brDone || result == brSkipped);
      if (result == brSkipped) {
        Check(lists.patch.Count() == 1 && lists.note.Empty() && lists.melodic.Empty() && lists.drum.Empty());
        continue;
      }
      Check(lists.patch.Count() >= 1 && lists.patch[0] == "kept");
      if (patchSeen) Check(lists.patch.Text() == patchText);
      patchText = lists.patch.Text();
      patchSeen = true;
    }
  }
  return 0;
}
