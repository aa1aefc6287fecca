#include "ins/PatchNames.h"

#include <cstring>

#include "ins/Formats.h"
#include "ins/NameText.h"
#include "ins/VisitedBanks.h"

namespace {

// "%.3u-%.3u" of the file bank and the program, with its terminating zero,
// over the first 8 bytes of the name field; the other 12 bytes stay.
void WriteGeneratedName(std::uint8_t* nameField, int fileBank, int program) {
  const std::string name = BankNumberText(fileBank) + "-" + BankNumberText(program);
  std::memcpy(nameField, name.c_str(), name.size() + 1);
}

}  // namespace

void AddPatchNames(const BankRecords& records, const PresetIndex& index, std::int32_t bankNumber,
                   const std::string& baseName, BankLines& lines) {
  for (const VisitedBank bank : VisitedBanks(bankNumber)) {
    bool headerDone = false;
    for (int program = 0; program < PresetIndex::Programs; ++program) {
      for (const std::uint32_t preset : index.Presets(bank.fileBank, program)) {
        if (!headerDone) {
          lines.patchNames.Add("");
          lines.patchNames.Add("[" + baseName + "/" + Unsigned(bank.fileBank) + "]");
          if (bank.fileBank == sf::DrumBank)
            lines.drumDefs.Add("Patch[" + Unsigned(bankNumber) + "]=" + baseName + "/128");
          else
            lines.melodicDefs.Add("Patch[" + Unsigned(bank.midiBank) + "]=" + baseName + "/" +
                                  Unsigned(bank.fileBank));
          headerDone = true;
        }
        std::uint8_t* name = records.presets.Record(preset);
        std::string text = NameText(name);
        if (text.empty()) {
          WriteGeneratedName(name, bank.fileBank, program);
          text = NameText(name);
        }
        lines.patchNames.Add(Unsigned(program) + "=" + text + " (" + baseName + ")");
      }
    }
  }
}
