/*
 * Lists the presets of a bank file and warns where two files of one card fill the same bank.
 * ReadFontPresets turns a file into a sorted list, Named cuts that down to what the card's
 * document names, and CollisionWarnings hands the lists of all files to FontsByBank and writes a
 * line for each bank with two or more fonts.
 */
#include "ins/FontPresets.h"

#include <algorithm>

#include "ins/BankBody.h"
#include "ins/BankRecords.h"
#include "ins/Formats.h"
#include "ins/NameText.h"
#include "ins/OneLineNames.h"
#include "ins/PresetIndex.h"
#include "ins/VisitedBanks.h"

std::optional<std::vector<FontPreset>> ReadFontPresets(const FileOpener& files, const std::string& path) {
  try {
    BankBody body;
    {
      const std::unique_ptr<ReadOnlyFile> file = files.Open(path);
      if (!file) return std::nullopt;
      body = ReadBankBody(*file);
    }
    const BankRecords records = LocateRecords(body.Data());
    // Every bank of the file: a synthesizer's offset may bring any of them
    // to a bank it selects. Programs above 127 no program change reaches.
    std::vector<FontPreset> presets;
    // Each name is copied into a string of its own, so the list does not depend on body once this
    // returns.
    for (std::size_t k = 0; k < records.presetCount; ++k) {
      const std::uint8_t* header = records.presets.Record(k);
      const int program = Word(header + sf::PresetProgram);
      if (program < PresetIndex::Programs)
        presets.push_back({Word(header + sf::PresetBank), program, std::string(PresetName(header).Text())});
    }
    // The sort must be stable: of two presets at one bank and program the first in file order
    // plays, and FontWinners takes list order for file order.
    std::stable_sort(presets.begin(), presets.end(), [](const FontPreset& a, const FontPreset& b) {
      return a.fileBank != b.fileBank ? a.fileBank < b.fileBank : a.program < b.program;
    });
    return presets;
  } catch (const CorruptedBank&) {
    return std::nullopt;
  }
}

namespace {

// Only what the card's document names: melodic banks that land on 0 to 127
// and the drum bank.
std::vector<FontPreset> Named(std::vector<FontPreset> presets, std::int32_t number) {
  const BankLanding land = CardLanding(number);
  std::erase_if(presets, [&](const FontPreset& p) { return !land(static_cast<std::uint16_t>(p.fileBank)); });
  return presets;
}

// "0-3, 7, 9-10"
std::string Ranges(const std::vector<int>& programs) {
  // Needs ascending programs without repeats, as FontsByBank gives them. For 0, 1, 2, 3, 7, 9, 10
  // the first run ends at j = 3 and gives "0-3", then 7 stands alone, then "9-10" follows.
  std::string text;
  for (std::size_t i = 0; i < programs.size();) {
    std::size_t j = i;
    while (j + 1 < programs.size() && programs[j + 1] == programs[j] + 1) ++j;
    text += (text.empty() ? "" : ", ") + std::to_string(programs[i]);
    if (j > i) text += "-" + std::to_string(programs[j]);
    i = j + 1;
  }
  return text;
}

}  // namespace

std::vector<std::string> CollisionWarnings(const TCardEntry& card, const FileOpener& files) {
  // One file cannot collide with itself: no need to read it before the build does.
  if (card.banks.size() < 2) return {};
  std::vector<LoadedFont> fonts;
  std::vector<std::vector<FontPreset>> presets;
  // fonts, presets and card.banks stay parallel: an unreadable file adds an empty list, so that a
  // font index still finds its path below.
  for (const TBankEntry& bank : card.banks) {
    fonts.push_back({bank.number, std::nullopt});
    presets.push_back(Named(ReadFontPresets(files, bank.path).value_or(std::vector<FontPreset>{}), bank.number));
  }
  std::vector<std::string> warnings;
  for (const BankFonts& bank : FontsByBank(fonts, presets)) {
    if (bank.fonts.size() < 2) continue;
    // Named has dropped melodic banks that land above 127, so a bank from 128 up can only hold
    // drums. Drum kits of a file loaded at 2 stand at 130 and are shown as drum bank 002.
    const bool drums = bank.bank >= sf::DrumBank;
    std::string files;
    for (const auto& [font, programs] : bank.fonts)
      files += (files.empty() ? "" : " and ") + OneLineName(card.banks[font].path) + " (programs " + Ranges(programs) + ")";
    warnings.push_back("Warning: " + OneLineName(card.name) + ", " + (drums ? "drum bank " : "bank ") +
                       BankNumberText(drums ? bank.bank - sf::DrumBank : bank.bank) + " comes from " + files);
  }
  return warnings;
}
