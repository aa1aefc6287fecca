#include "ins/FontWinners.h"

#include <algorithm>
#include <map>

namespace {

// The synthesizer banks a bank select reaches: 128 x 127 + 127 at most.
constexpr std::int64_t HighestBank = 16383;

// Where a preset sounds in the synthesizer, or nothing when the entry does
// not play it. An offset may carry a file bank past every bank a synthesizer
// selects (and past the range of an int): that preset never sounds.
std::optional<std::pair<std::int32_t, int>> Place(const LoadedFont& font, const FontPreset& preset) {
  if (!font.remap) {
    const std::int64_t bank = std::int64_t{preset.fileBank} + font.offset;
    if (bank < 0 || bank > HighestBank) return std::nullopt;
    return std::pair{static_cast<std::int32_t>(bank), preset.program};
  }
  const PresetRemap& r = *font.remap;
  if ((r.fileBank >= 0 && preset.fileBank != r.fileBank) || (r.fileProgram >= 0 && preset.program != r.fileProgram))
    return std::nullopt;
  return std::pair{r.midiBank >= 0 ? r.midiBank : preset.fileBank, r.midiProgram >= 0 ? r.midiProgram : preset.program};
}

// Every place, with each font that holds it once, in load order, and the
// first preset of that font there.
using Holders = std::map<std::pair<std::int32_t, int>, std::vector<std::pair<std::size_t, std::size_t>>>;

Holders HoldersOf(std::span<const LoadedFont> fonts, std::span<const std::vector<FontPreset>> presets) {
  Holders holders;
  for (std::size_t f = 0; f < fonts.size() && f < presets.size(); ++f) {
    for (std::size_t p = 0; p < presets[f].size(); ++p) {
      const auto place = Place(fonts[f], presets[f][p]);
      if (!place) continue;
      auto& list = holders[*place];
      // Fonts are taken in rising order, so looking at the last holder is enough to find this font
      // already there; its later presets at the place are dropped.
      if (list.empty() || list.back().first != f) list.emplace_back(f, p);
    }
  }
  return holders;
}

}  // namespace

std::vector<WinningPreset> FontWinners(std::span<const LoadedFont> fonts,
                                       std::span<const std::vector<FontPreset>> presets, WinningFont rule) {
  std::vector<WinningPreset> winners;
  for (const auto& [place, list] : HoldersOf(fonts, presets)) {
    // No list is empty, since a place enters the map only together with its first holder.
    const auto& [font, preset] = rule == WinningFont::LastLoaded ? list.back() : list.front();
    winners.push_back({place.first, place.second, font, preset});
  }
  return winners;
}

std::vector<BankFonts> FontsByBank(std::span<const LoadedFont> fonts, std::span<const std::vector<FontPreset>> presets) {
  std::vector<BankFonts> banks;
  for (const auto& [place, list] : HoldersOf(fonts, presets)) {
    if (banks.empty() || banks.back().bank != place.first) banks.push_back({place.first, {}});
    auto& holders = banks.back().fonts;
    for (const auto& holder : list) {
      auto found = std::find_if(holders.begin(), holders.end(), [&](const auto& h) { return h.first == holder.first; });
      // A font may first turn up at a later program than one loaded after it: if font 1 holds
      // program 0 and font 0 only program 5, font 0 must go in front. The empty program list in
      // the search key leaves the font index to decide.
      if (found == holders.end()) found = holders.insert(std::upper_bound(holders.begin(), holders.end(), std::pair{holder.first, std::vector<int>{}}), {holder.first, {}});
      found->second.push_back(place.second);
    }
  }
  return banks;
}
