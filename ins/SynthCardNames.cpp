#include "ins/SynthCardNames.h"

#include <map>

#include "ins/BankRecords.h"
#include "ins/NameText.h"
#include "ins/OneLineNames.h"
#include "ins/Formats.h"
#include "ins/DocumentBuilder.h"

namespace {

// Where a sequencer reaches a synthesizer bank: the definition (melodic or
// drum channel) and the bank number it sends there.
struct Placement {
  bool drum;
  std::int32_t number;
};

// Bank number 127 × 128: controller 0 at 127, which turns a channel into a
// drum channel in XG mode.
constexpr std::int32_t XgDrumNumber = 127 * 128;

// FluidSynth 2.3's bank select: a drum channel plays the first drum bank
// (128) whatever the bank select, so the drum definition names it at bank 0.
// gs (and gm2, which FluidSynth 2.3 reads as gs): controller 0 is the bank,
// 0 to 127. gm: bank select is ignored, only bank 0 is reached. mma: bank
// 128 × controller 0 + controller 32, so every bank to 16383. xg: controller
// 0 from 120 on makes any channel a drum channel (playing bank 128), below
// 120 a melodic one, whose bank is controller 32, 0 to 127; the drum channel
// then plays the melodic banks too.
std::vector<Placement> Placements(std::int32_t bank, BankSelectMode mode) {
  const bool drums = bank == sf::DrumBank;
  switch (mode) {
    case BankSelectMode::Gm:
      if (bank == 0) return {{false, 0}};
      break;
    case BankSelectMode::Gs:
    case BankSelectMode::Gm2:
      if (bank >= 0 && bank < sf::DrumBank) return {{false, bank}};
      break;
    case BankSelectMode::Mma:
      if (drums) return {{false, bank}, {true, 0}};
      if (bank >= 0 && bank <= 16383) return {{false, bank}};
      return {};
    case BankSelectMode::Xg:
      if (drums) return {{false, XgDrumNumber}, {true, XgDrumNumber}};
      if (bank >= 0 && bank < sf::DrumBank) return {{false, bank}, {true, bank}};
      return {};
  }
  if (drums) return {{true, 0}};
  return {};
}

// A SoundFont at an offset brings its file bank b to bank b + offset; the
// note walk visits only the banks a sequencer reaches.
BankLanding SynthLanding(std::int32_t offset, BankSelectMode mode) {
  return [offset, mode](std::uint16_t fileBank) -> std::optional<std::int32_t> {
    const std::int64_t bank = std::int64_t{fileBank} + offset;
    if (bank < 0 || bank > 16383 || Placements(static_cast<std::int32_t>(bank), mode).empty()) return std::nullopt;
    return static_cast<std::int32_t>(bank);
  };
}

void Place(BankNames& names, const Placement& place, DefinitionRef ref) {
  ref.bank = place.number;
  (place.drum ? names.drum : names.melodic).push_back(ref);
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
    const BankResult outcome = readBank(remap ? CardLanding(-1) : SynthLanding(bank.number, play.bankSelect),
                                         bank.path, read[i]);
    if (outcome == BankResult::Aborted) return {true, {}};
    if (outcome != BankResult::Done && !remap) continue;
    if (std::optional<std::vector<FontPreset>> found = readPresets(bank.path)) {
      presets[i] = std::move(*found);
      result.read[i] = true;
    }
  }

  std::map<std::pair<std::int32_t, int>, WinningPreset> winners;
  for (const WinningPreset& w : FontWinners(fonts, presets, play.winner))
    if (!Placements(w.bank, play.bankSelect).empty()) winners[{w.bank, w.program}] = w;

  const std::string cardName = HeadingName(OneLineName(card.name));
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
      names.patchSections.Open(HeadingName(BaseName(card.banks[first.font].path)), "/", std::to_string(firstFileBank));
    else
      names.patchSections.Open(cardName, "/", BankNumberText(bank));
    for (auto w = at; w != end; ++w) {
      const FontPreset& p = presets[w->second.font][w->second.preset];
      names.patchSections.Add(w->first.second, w->first.second, p.name, " (",
                              BaseName(card.banks[w->second.font].path), ")");
    }
    const auto section = static_cast<std::uint32_t>(names.patchSections.Size() - 1);
    for (const Placement& place : Placements(bank, play.bankSelect))
      Place(names, place, {DefinitionRef::Patch, bank, 0, section});
    at = end;
  }

  // Note names of every file's melodic banks first, then those of their drum
  // banks, each file's in the order it gave them; each stands at the bank it
  // landed on.
  for (const bool drums : {false, true}) {
    for (std::size_t i = 0; i < count; ++i) {
      for (const DefinitionRef& ref : drums ? read[i].drum : read[i].melodic) {
        if (ref.kind != DefinitionRef::Key) continue;
        const std::int32_t bank = ref.bank;
        const auto found = winners.find({bank, ref.program});
        if (found == winners.end() || found->second.font != i) continue;
        const NameSectionView section = read[i].noteSections[ref.section];
        names.noteSections.Copy(section, section.Name());
        DefinitionRef placed = ref;
        placed.section = static_cast<std::uint32_t>(names.noteSections.Size() - 1);
        for (const Placement& place : Placements(bank, play.bankSelect)) Place(names, place, placed);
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
  if (play.bankSelect == BankSelectMode::Mma)
    remarks.push_back("MMA bank select: bank = 128 x controller 0 + controller 32; the drum channel plays bank 128 only");
  if (play.bankSelect == BankSelectMode::Xg)
    remarks.push_back("XG bank select: melodic banks by controller 32, the drum kits of bank 128 at bank 16256 "
                      "(controller 0 at 127), on every channel");
  return remarks;
}

int BankSelMethod(const std::optional<SynthPlay>& play) {
  return play && (play->bankSelect == BankSelectMode::Mma || play->bankSelect == BankSelectMode::Xg) ? 0 : 1;
}
