#include "ins/SynthCardNames.h"

#include <map>

#include "ins/BankRecords.h"
#include "ins/NameText.h"
#include "ins/OneLineNames.h"
#include "ins/Formats.h"
#include "ins/INSfile.h"

namespace {

// The synthesizer banks a sequencer reaches: melodic channels bank select
// 0 to 127, the drum channel only the first drum bank (FluidSynth leaves its
// bank as it is whatever the bank select). In General MIDI mode bank select
// is ignored, so the melodic channels reach only bank 0.
bool Reachable(std::int32_t bank, BankSelectMode mode) {
  if (bank == sf::DrumBank) return true;
  if (mode == BankSelectMode::Gm) return bank == 0;
  return bank >= 0 && bank < sf::DrumBank;
}

}  // namespace

SynthCardResult AddSynthCardNames(const TCardEntry& card, const SynthPlay& play, const ReadBankNames& readBank,
                                  const ReadPresets& readPresets, BankNames& names) {
  SynthCardResult result;
  const std::size_t count = card.banks.size();
  std::vector<LoadedFont> fonts(count);
  std::vector<std::vector<FontPreset>> presets(count);
  std::vector<BankNames> read(count);
  result.read.assign(count, false);
  for (std::size_t i = 0; i < count; ++i) {
    const TBankEntry& bank = card.banks[i];
    const std::optional<PresetRemap> remap = i < play.remaps.size() ? play.remaps[i] : std::nullopt;
    fonts[i] = {bank.number, remap};
    // A moved preset's note names would stand at its own place: they are left out.
    const TBankResult outcome = readBank(remap ? -1 : bank.number, bank.path, read[i]);
    if (outcome == brAbort) return {true, {}};
    if (outcome != brDone && !remap) continue;
    if (std::optional<std::vector<FontPreset>> found = readPresets(bank.path)) {
      presets[i] = std::move(*found);
      result.read[i] = true;
    }
  }

  std::map<std::pair<std::int32_t, int>, WinningPreset> winners;
  for (const WinningPreset& w : FontWinners(fonts, presets, play.winner))
    if (Reachable(w.bank, play.bankSelect)) winners[{w.bank, w.program}] = w;

  const std::string cardName = WithoutBrackets(OneLineName(card.name));
  for (auto at = winners.begin(); at != winners.end();) {
    const std::int32_t bank = at->first.first;
    const WinningPreset& first = at->second;
    const int firstFileBank = presets[first.font][first.preset].fileBank;
    auto end = at;
    bool oneSource = true;
    for (; end != winners.end() && end->first.first == bank; ++end) {
      const WinningPreset& w = end->second;
      oneSource = oneSource && w.font == first.font && presets[w.font][w.preset].fileBank == firstFileBank;
    }
    if (oneSource)
      names.patchSections.Open(BaseName(card.banks[first.font].path), "/", std::to_string(firstFileBank));
    else
      names.patchSections.Open(cardName, "/", BankNumberText(bank));
    for (auto w = at; w != end; ++w) {
      const FontPreset& p = presets[w->second.font][w->second.preset];
      names.patchSections.Add(w->first.second, w->first.second, p.name, " (",
                              BaseName(card.banks[w->second.font].path), ")");
    }
    const auto section = static_cast<std::uint32_t>(names.patchSections.Size() - 1);
    if (bank >= sf::DrumBank) names.drum.push_back({DefinitionRef::Patch, bank - sf::DrumBank, 0, section});
    else names.melodic.push_back({DefinitionRef::Patch, bank, 0, section});
    at = end;
  }

  // Melodic note names of every file first, then the drum ones, each file's
  // in the order it gave them.
  for (const bool drums : {false, true}) {
    for (std::size_t i = 0; i < count; ++i) {
      for (const DefinitionRef& ref : drums ? read[i].drum : read[i].melodic) {
        if (ref.kind != DefinitionRef::Key) continue;
        const auto found = winners.find({drums ? sf::DrumBank + ref.bank : ref.bank, ref.program});
        if (found == winners.end() || found->second.font != i) continue;
        const NameSectionView section = read[i].noteSections[ref.section];
        names.noteSections.Copy(section, section.Name());
        DefinitionRef placed = ref;
        placed.section = static_cast<std::uint32_t>(names.noteSections.Size() - 1);
        (drums ? names.drum : names.melodic).push_back(placed);
      }
    }
  }
  return result;
}

std::vector<std::string> SynthCardRemarks(const SynthPlay& play) {
  std::vector<std::string> remarks;
  remarks.push_back(play.winner == WinningFont::LastLoaded
                        ? "a bank and program that two SoundFonts hold is named as the one loaded last plays it"
                        : "a bank and program that two SoundFonts hold is named as the one listed first plays it");
  if (play.bankSelect == BankSelectMode::Gm)
    remarks.push_back("bank select is ignored in General MIDI mode: only bank 000 and the first drum kits are reached");
  return remarks;
}

int BankSelMethod(const std::optional<SynthPlay>& play) {
  return play && play->bankSelect == BankSelectMode::Mma ? 0 : 1;
}
