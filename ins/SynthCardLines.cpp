/*
 * Writes a card's lines by what the synthesizer would play when its SoundFonts are loaded
 * together. Every bank file is read first, then the winning preset of each reachable bank and
 * program is settled, and only then are lines added. Patch sections are built from the winners,
 * while note sections are copied from the files' own lines where the file's preset won. The
 * per-file lists share one index, the bank's position on the card, which a winner's font also
 * refers to.
 */
#include "ins/SynthCardLines.h"

#include <charconv>
#include <map>
#include <stdexcept>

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
  // The drum bank passes in either mode; a bank above it never does.
  if (bank == sf::DrumBank) return true;
  if (mode == BankSelectMode::Gm) return bank == 0;
  return bank >= 0 && bank < sf::DrumBank;
}

// "Key[a,b]=" at the start of a line: a and b.
std::optional<std::pair<int, int>> KeyPlace(std::string_view line) {
  if (!line.starts_with("Key[")) return std::nullopt;
  int bank = 0, program = 0;
  // Starts past the four characters of "Key[", so "Key[0,24]=Kit" gives 0 and 24. What follows the
  // second number is not checked.
  const char* at = line.data() + 4;
  const char* end = line.data() + line.size();
  auto [afterBank, e1] = std::from_chars(at, end, bank);
  if (e1 != std::errc() || afterBank == end || *afterBank != ',') return std::nullopt;
  auto [afterProgram, e2] = std::from_chars(afterBank + 1, end, program);
  if (e2 != std::errc()) return std::nullopt;
  return std::pair{bank, program};
}

// The note-name sections of one file read, each with its Key line: one
// section, in order, for every Key line, melodic lines first.
struct NoteSection {
  std::vector<std::string> lines;
  std::string key;
  bool drums;
};

std::vector<NoteSection> NoteSections(BankLines& read) {
  std::vector<NoteSection> sections;
  for (int i = 0; i < read.noteNames.Count(); ++i) {
    const std::string_view line = read.noteNames[i];
    // An empty line starts a section only when a heading follows it, and is kept as the section's
    // first line. Lines before the first heading are dropped.
    if (line.empty() && i + 1 < read.noteNames.Count() && read.noteNames[i + 1].starts_with('[')) sections.emplace_back();
    if (!sections.empty()) sections.back().lines.emplace_back(line);
  }
  // Runs on through both lists, pairing sections with Key lines by position alone: with two
  // melodic Key lines and one drum line, sections 0 and 1 are melodic and 2 is drums. Too many or
  // too few of either would pair names with the wrong program, hence the exceptions.
  std::size_t s = 0;
  for (int list = 0; list < 2; ++list) {
    LineList& defs = list == 0 ? read.melodicDefs : read.drumDefs;
    for (int i = 0; i < defs.Count(); ++i) {
      if (!defs[i].starts_with("Key[")) continue;
      if (s == sections.size()) throw std::logic_error("A definition line does not follow its name section");
      sections[s].key = defs[i];
      sections[s++].drums = list == 1;
    }
  }
  if (s != sections.size()) throw std::logic_error("A name section has no definition line");
  return sections;
}

}  // namespace

SynthCardResult AddSynthCardLines(const TCardEntry& card, const SynthPlay& play, const ReadBankLines& readBank,
                                  const ReadPresets& readPresets, BankLines& lines) {
  SynthCardResult result;
  const std::size_t count = card.banks.size();
  std::vector<LoadedFont> fonts(count);
  std::vector<std::vector<FontPreset>> presets(count);
  std::vector<BankLines> read(count);
  result.read.assign(count, false);
  for (std::size_t i = 0; i < count; ++i) {
    const TBankEntry& bank = card.banks[i];
    // The remap list may be shorter than the card; a bank beyond its end is not moved.
    const std::optional<PresetRemap> remap = i < play.remaps.size() ? play.remaps[i] : std::nullopt;
    fonts[i] = {bank.number, remap};
    // A moved preset's note names would stand at its own place: they are left out.
    const int outcome = readBank(remap ? -1 : bank.number, bank.path, read[i]);
    // Nothing has been added to lines yet, so an abort leaves them untouched.
    if (outcome == brAbort) return {true, {}};
    // A skipped file keeps its slot with no presets, so the later files' indexes still match. A
    // moved font goes on whatever the outcome, as its presets are read separately.
    if (outcome != brDone && !remap) continue;
    if (std::optional<std::vector<FontPreset>> found = readPresets(bank.path)) {
      presets[i] = std::move(*found);
      result.read[i] = true;
    }
  }

  // Ordered by bank, then program: this puts each bank's winners next to one another, as the loop
  // below needs, and the drum bank last.
  std::map<std::pair<std::int32_t, int>, WinningPreset> winners;
  for (const WinningPreset& w : FontWinners(fonts, presets, play.winner))
    if (Reachable(w.bank, play.bankSelect)) winners[{w.bank, w.program}] = w;

  const std::string cardName = WithoutBrackets(OneLineName(card.name));
  for (auto at = winners.begin(); at != winners.end();) {
    const std::int32_t bank = at->first.first;
    auto end = at;
    // Stays true while every winner of this bank comes from the same font and the same bank in its
    // file. Such a section is named after the file and file bank; one mixed from two fonts, or
    // from two banks of one font, is named after the card and the MIDI bank.
    bool oneSource = true;
    for (; end != winners.end() && end->first.first == bank; ++end) {
      const WinningPreset& w = end->second;
      const FontPreset& p = presets[w.font][w.preset];
      const WinningPreset& first = at->second;
      oneSource = oneSource && w.font == first.font && p.fileBank == presets[first.font][first.preset].fileBank;
    }
    const WinningPreset& first = at->second;
    const std::string firstBase = BaseName(card.banks[first.font].path);
    const std::string section = oneSource ? firstBase + "/" + std::to_string(presets[first.font][first.preset].fileBank)
                                          : cardName + "/" + BankNumberText(bank);
    lines.patchNames.Add("");
    lines.patchNames.Add("[", section, "]");
    for (auto w = at; w != end; ++w) {
      const FontPreset& p = presets[w->second.font][w->second.preset];
      // Each entry names its own file, so a mixed section still shows where a preset comes from.
      lines.patchNames.Add(w->first.second, "=", p.name, " (", BaseName(card.banks[w->second.font].path), ")");
    }
    // Drum definitions count from the first drum bank, the only one Reachable lets through, so
    // this gives "Patch[0]".
    if (bank >= sf::DrumBank) lines.drumDefs.Add("Patch[", bank - sf::DrumBank, "]=", section);
    else lines.melodicDefs.Add("Patch[", bank, "]=", section);
    at = end;
  }

  // Melodic sections of every file first, then the drum sections, as the
  // definition lines follow them.
  std::vector<std::vector<NoteSection>> notes(count);
  for (std::size_t i = 0; i < count; ++i) notes[i] = NoteSections(read[i]);
  // A section's lines and its definition are added in the same step, so the two stay in the same
  // order.
  for (const bool drums : {false, true}) {
    for (std::size_t i = 0; i < count; ++i) {
      for (const NoteSection& section : notes[i]) {
        if (section.drums != drums) continue;
        const std::optional<std::pair<int, int>> place = KeyPlace(section.key);
        if (!place) continue;
        // A drum Key line counts its bank from the drum bank, while the winners hold the full
        // number: "Key[0,24]" is looked up as bank 128, program 24.
        const auto found = winners.find({drums ? sf::DrumBank + place->first : place->first, place->second});
        // Note names of a preset that is unreachable or loses to another font are left out, as
        // they would label keys of a sound that does not play.
        if (found == winners.end() || found->second.font != i) continue;
        for (const std::string& line : section.lines) lines.noteNames.Add(line);
        (drums ? lines.drumDefs : lines.melodicDefs).Add(section.key);
      }
    }
  }
  return result;
}

std::string SynthCardComment(const TCardEntry& card, const SynthPlay& play, const std::vector<bool>& read) {
  std::string text;
  // Stops at the shorter list: after an abort the result's list is empty, and no bank is
  // mentioned.
  for (std::size_t i = 0; i < card.banks.size() && i < read.size(); ++i)
    if (read[i]) text += ";     " + BankNumberText(card.banks[i].number) + " - " + OneLineName(card.banks[i].path) + "\n";
  text += play.winner == WinningFont::LastLoaded
              ? ";     a bank and program that two SoundFonts hold is named as the one loaded last plays it\n"
              : ";     a bank and program that two SoundFonts hold is named as the one listed first plays it\n";
  if (play.bankSelect == BankSelectMode::Gm)
    text += ";     bank select is ignored in General MIDI mode: only bank 000 and the first drum kits are reached\n";
  return text;
}
