/*
 * Joins the banks of several files into one set of names for a card. One pass counts the files at
 * each place, the next finds the winning file for each program of the shared places, and the last
 * copies sections over in file order and renumbers the lines to match. A bank from one file is
 * copied as it is, while a shared one becomes a single section built from the winners. Winners
 * hold views of the input's names, so the files must stay unchanged during the join.
 */
#include "ins/SharedBanks.h"

#include <map>
#include <string_view>

#include "ins/BankRecords.h"
#include "ins/Formats.h"

namespace {

// A MIDI bank of the melodic channels or of channel 10.
using Place = std::pair<bool, std::int32_t>;  // (drums, bank)

// How many of the files give each place.
std::map<Place, int> FilesByPlace(const std::vector<BankNames>& files) {
  // Each patch line adds one, so the result counts files as long as a file has one patch line per
  // place.
  std::map<Place, int> count;
  for (const BankNames& file : files)
    for (const bool drums : {false, true})
      for (const DefinitionRef& ref : drums ? file.drum : file.melodic)
        if (ref.kind == DefinitionRef::Patch) ++count[{drums, ref.bank}];
  return count;
}

// The file that plays a program at a shared place, and its name there.
struct Winner {
  std::size_t file;
  std::string_view name;
};

}  // namespace

bool HaveSharedBanks(const std::vector<BankNames>& files) {
  for (const auto& [place, count] : FilesByPlace(files))
    if (count > 1) return true;
  return false;
}

BankNames JoinSharedBanks(const std::vector<BankNames>& files, const std::string& cardName) {
  const std::map<Place, int> count = FilesByPlace(files);
  // Each shared place's programs: the last file that has one plays it.
  std::map<Place, std::map<int, Winner>> shared;
  for (std::size_t f = 0; f < files.size(); ++f) {
    for (const bool drums : {false, true}) {
      for (const DefinitionRef& ref : drums ? files[f].drum : files[f].melodic) {
        if (ref.kind != DefinitionRef::Patch || count.at({drums, ref.bank}) < 2) continue;
        const NameSectionView section = files[f].patchSections[ref.section];
        // A later file overwrites an earlier one: if files 0 and 2 both give program 5, file 2
        // plays it, and a program only file 0 has stays with file 0.
        for (const NameEntry& entry : section.Entries()) shared[{drums, ref.bank}][entry.first] = {f, section.Text(entry)};
      }
    }
  }

  BankNames joined;
  std::map<Place, bool> placed;
  for (std::size_t f = 0; f < files.size(); ++f) {
    const BankNames& file = files[f];
    for (const bool drums : {false, true}) {
      std::vector<DefinitionRef>& into = drums ? joined.drum : joined.melodic;
      // The line is copied, since its section index is changed below to one in joined.
      for (DefinitionRef ref : drums ? file.drum : file.melodic) {
        const Place place{drums, ref.bank};
        const auto programs = shared.find(place);
        if (ref.kind == DefinitionRef::Key) {
          if (programs != shared.end()) {
            const auto winner = programs->second.find(ref.program);
            // At a shared place only the winner's note names stay, or the keys of a sound that is
            // not played would be listed.
            if (winner == programs->second.end() || winner->second.file != f) continue;
          }
          const NameSectionView notes = file.noteSections[ref.section];
          ref.section = static_cast<std::uint32_t>(joined.noteSections.Size());
          joined.noteSections.Copy(notes, notes.Name());
        } else if (programs == shared.end()) {
          const NameSectionView patches = file.patchSections[ref.section];
          ref.section = static_cast<std::uint32_t>(joined.patchSections.Size());
          joined.patchSections.Copy(patches, patches.Name());
        } else {
          // The first patch line here already brought the programs of all the files, so later ones
          // are dropped; their files' key lines are still judged one by one above.
          if (placed[place]) continue;
          placed[place] = true;
          ref.section = static_cast<std::uint32_t>(joined.patchSections.Size());
          joined.patchSections.Open(cardName, "/", BankNumberText(drums ? sf::DrumBank + ref.bank : ref.bank));
          for (const auto& [program, winner] : programs->second)
            joined.patchSections.Add(program, program, winner.name);
        }
        into.push_back(ref);
      }
    }
  }
  return joined;
}
