#include "ins/PatchNames.h"

#include "ins/NameText.h"
#include "ins/OneLineNames.h"
#include "ins/VisitedBanks.h"

void AddPatchNames(const BankRecords& records, const PresetIndex& index, std::int32_t bankNumber,
                   const std::string& baseName, BankNames& names) {
  const std::string heading = HeadingName(baseName);
  for (const VisitedBank bank : VisitedBanks(bankNumber)) {
    if (!index.HasBank(bank.fileBank)) continue;
    bool opened = false;
    for (int program = 0; program < PresetIndex::Programs; ++program) {
      for (const std::uint32_t preset : index.Presets(bank.fileBank, program)) {
        if (!opened) {
          const auto at = static_cast<std::uint32_t>(names.patchSections.Size());
          names.patchSections.Open(heading, "/", std::to_string(bank.fileBank));
          opened = true;
          if (bank.fileBank == sf::DrumBank)
            names.drum.push_back({DefinitionRef::Patch, bankNumber, 0, at});
          else
            names.melodic.push_back({DefinitionRef::Patch, bank.midiBank, 0, at});
        }
        const PresetName name(records.presets.Record(preset));
        const auto p = static_cast<std::uint16_t>(program);
        names.patchSections.Add(p, p, name.Text(), " (", baseName, ")");
      }
    }
  }
}
