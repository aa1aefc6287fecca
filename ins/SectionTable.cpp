/*
 * Merges the name sections of many banks into one list, where equal sections share an index and a
 * clashing name gets a suffix. PlaceAll first tries to adopt a bank's whole list by moving it, and
 * otherwise sends the sections one by one through Place, which looks for an equal section and then
 * for a free name. Hashes only narrow these searches; the candidates are then compared in full.
 * Each section added to the list needs its entry in both hash maps, or later lookups miss it.
 */
#include "ins/SectionTable.h"

#include "base/TextCase.h"
#include "ins/ForeignText.h"
#include "ins/LineList.h"
#include "ins/UniqueNames.h"

namespace {

constexpr std::uint64_t Prime = 0x100000001b3u, Basis = 0xcbf29ce484222325u;

// Letters are folded to upper case just as the comparisons ignore case, so "Piano" and "PIANO"
// hash alike. The hash comes in as a parameter so that calls can be chained.
std::uint64_t FoldedHash(std::string_view text, std::uint64_t hash) {
  for (const char c : text) hash = (hash ^ static_cast<std::uint8_t>(c >= 'a' && c <= 'z' ? c - 32 : c)) * Prime;
  return hash;
}

bool SameEntries(const NameSectionView& x, const NameSectionView& y) {
  if (x.Entries().size() != y.Entries().size()) return false;
  for (std::size_t i = 0; i < x.Entries().size(); ++i) {
    const NameEntry &e = x.Entries()[i], &f = y.Entries()[i];
    if (e.first != f.first || e.last != f.last || !EqualIgnoringAsciiCase(x.Text(e), y.Text(f))) return false;
  }
  return true;
}

// The hash of a name a section stands under, as the written files hold it.
std::uint64_t NameHash(std::string_view name) { return FoldedHash(WrittenName(name).View(), Basis); }

}  // namespace

std::string_view SectionTable::Given(std::uint32_t index) const {
  if (const auto renamed = given_.find(index); renamed != given_.end()) return renamed->second;
  return sections_[index].Name();
}

std::uint64_t SectionTable::ContentHash(const NameSectionView& section, std::string_view given) const {
  std::uint64_t hash = FoldedHash(given, Basis);
  // The range is mixed in before the text, so equal names on other keys give another hash: keys 60
  // to 72 go in as 60 * 256 + 72 = 15432.
  for (const NameEntry& entry : section.Entries())
    hash = FoldedHash(section.Text(entry), (hash ^ (entry.first << 8 | entry.last)) * Prime);
  return hash;
}

// Compares the given name, not the one the section stands under: a "Piano" stored as "Piano #2" is
// still found when the same "Piano" comes again.
int SectionTable::FindSame(const NameSectionView& section, std::uint64_t hash) const {
  for (auto [at, end] = byContent_.equal_range(hash); at != end; ++at)
    if (EqualIgnoringAsciiCase(Given(at->second), section.Name()) && SameEntries(sections_[at->second], section))
      return static_cast<int>(at->second);
  return -1;
}

bool SectionTable::Taken(std::string_view name) const {
  const WrittenName written(name);
  for (auto [at, end] = byName_.equal_range(NameHash(name)); at != end; ++at)
    if (EqualIgnoringAsciiCase(WrittenName(sections_[at->second].Name()).View(), written.View())) return true;
  return false;
}

std::string SectionTable::Claim(std::string_view given) {
  return FirstFreeName(given, [&](std::string_view name) { return Taken(name); }, nextSuffix_);
}

std::uint32_t SectionTable::Place(const NameSectionView& section) {
  const std::uint64_t hash = ContentHash(section, section.Name());
  if (const int same = FindSame(section, hash); same >= 0) return static_cast<std::uint32_t>(same);

  const auto index = static_cast<std::uint32_t>(sections_.Size());
  if (!Taken(section.Name())) {
    sections_.Copy(section, section.Name());
  } else {
    // Kept because the list will hold only the suffixed name, while FindSame needs the original.
    given_.emplace(index, section.Name());
    sections_.Copy(section, Claim(section.Name()));
  }
  byContent_.emplace(hash, index);
  byName_.emplace(NameHash(sections_[index].Name()), index);
  return index;
}

// The first bank's list becomes the table's own when every section of it
// stands under its own name, as is usual: its sections are then not copied.
bool SectionTable::TakeWhole(SectionList& bank) {
  if (sections_.Size() != 0) return false;
  sections_ = std::move(bank);
  for (std::uint32_t index = 0; index < sections_.Size(); ++index) {
    const NameSectionView section = sections_[index];
    const std::uint64_t hash = ContentHash(section, section.Name());
    // Each section is checked before its own entries go into the maps, so it meets only earlier
    // ones. On a clash the list goes back to the bank and the maps are emptied, so that PlaceAll
    // can start over with Place.
    if (FindSame(section, hash) >= 0 || Taken(section.Name())) {
      bank = std::move(sections_);
      sections_ = SectionList();
      byContent_.clear();
      byName_.clear();
      return false;
    }
    byContent_.emplace(hash, index);
    byName_.emplace(NameHash(section.Name()), index);
  }
  return true;
}

std::vector<std::uint32_t> SectionTable::PlaceAll(SectionList&& bank) {
  // Sized first, since TakeWhole may move the bank's list away.
  std::vector<std::uint32_t> at(bank.Size());
  if (TakeWhole(bank)) {
    for (std::uint32_t index = 0; index < at.size(); ++index) at[index] = index;
    return at;
  }
  for (std::size_t index = 0; index < at.size(); ++index) at[index] = Place(bank[index]);
  return at;
}
