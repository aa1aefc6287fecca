/*
 * Writes each visited bank's presets as one section of program names and adds one patch line that
 * refers to it by its index in names.patchSections.
 */
#include "ins/PatchNames.h"

#include "ins/NameText.h"
#include "ins/OneLineNames.h"

void AddPatchNames(const BankRecords& records, const PresetIndex& index, std::span<const VisitedBank> banks,
                   const std::string& baseName, BankNames& names) {
  const std::string heading = HeadingName(baseName);
  for (const VisitedBank bank : banks) {
    // Taken before Open adds the section, so the size is that section's index.
    const auto at = static_cast<std::uint32_t>(names.patchSections.Size());
    names.patchSections.Open(heading, "/", std::to_string(bank.fileBank));
    (bank.fileBank == sf::DrumBank ? names.drum : names.melodic).push_back({DefinitionRef::Patch, bank.midiBank, 0, at});
    for (const std::uint32_t preset : index.Presets(bank.fileBank)) {
      const std::uint8_t* header = records.presets.Record(preset);
      const PresetName name(header);
      const auto p = Word(header + sf::PresetProgram);
      names.patchSections.Add(p, p, name.Text(), " (", baseName, ")");
    }
  }
}
