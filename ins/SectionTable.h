#pragma once
// The name sections of one part of the document, each standing once. A
// section is the same as one already there when its name and its entries
// match, ASCII letter case aside; it is then that one. A section whose name
// another section took stands under a name of its own (" #2", " #3", ...).

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "ins/NameSections.h"

class SectionTable {
 public:
  // The index the section stands at: the same one's, or that of a copy.
  std::uint32_t Place(const NameSectionView& section);

  // Places every section of a bank, in order; the index each stands at.
  std::vector<std::uint32_t> PlaceAll(SectionList&& bank);

  SectionList Take() { return std::move(sections_); }

 private:
  bool TakeWhole(SectionList& bank);

  // The name a section was given, before it stood under a name of its own.
  std::string_view Given(std::uint32_t index) const;
  std::uint64_t ContentHash(const NameSectionView& section, std::string_view given) const;
  int FindSame(const NameSectionView& section, std::uint64_t hash) const;

  bool Taken(std::string_view name) const;
  // given itself when no section stands under it, else given with the first
  // free suffix.
  std::string Claim(std::string_view given);

  SectionList sections_;
  std::unordered_map<std::uint32_t, std::string> given_;  // of the renamed sections
  // Section indexes by the hash of the given name and the entries, and by
  // the hash of the name a section stands under.
  std::unordered_multimap<std::uint64_t, std::uint32_t> byContent_, byName_;
  std::unordered_map<std::string, unsigned> nextSuffix_;  // see FirstFreeName
};
