#include "ins/PatchNames.h"

#include "ins/NameText.h"
#include "ins/VisitedBanks.h"

void AddPatchNames(const BankRecords& records, const PresetIndex& index, std::int32_t bankNumber,
                   const std::string& baseName, BankLines& lines) {
  for (const VisitedBank bank : VisitedBanks(bankNumber)) {
    bool headerDone = false;
    for (int program = 0; program < PresetIndex::Programs; ++program) {
      for (const std::uint32_t preset : index.Presets(bank.fileBank, program)) {
        if (!headerDone) {
          lines.patchNames.Add("");
          lines.patchNames.Add("[", baseName, "/", bank.fileBank, "]");
          if (bank.fileBank == sf::DrumBank)
            lines.drumDefs.Add("Patch[", bankNumber, "]=", baseName, "/128");
          else
            lines.melodicDefs.Add("Patch[", bank.midiBank, "]=", baseName, "/", bank.fileBank);
          headerDone = true;
        }
        const PresetName name(records.presets.Record(preset));
        lines.patchNames.Add(program, "=", name.Text(), " (", baseName, ")");
      }
    }
  }
}
