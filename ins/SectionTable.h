#pragma once
// The name sections of one part of the document, each standing once. A
// section is the same as one already there when its name and its entries
// match, ASCII letter case aside; it is then that one. A section whose name
// another section took stands under a name of its own (" #2", " #3", ...).

#include <cstdint>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "ins/NameSections.h"

class SectionTable {
 public:
  SectionTable() = default;
  // Its lookup holds a pointer to it.
  SectionTable(const SectionTable&) = delete;
  SectionTable& operator=(const SectionTable&) = delete;

  // The index the section stands at: the same one's, or that of a copy.
  std::uint32_t Place(const NameSectionView& section);

  // Places every section of a bank, in order; the index each stands at.
  std::vector<std::uint32_t> PlaceAll(SectionList&& bank);

  SectionList Take() { return std::move(sections_); }

 private:
  bool TakeWhole(SectionList& bank);

  static constexpr std::uint32_t Probe = UINT32_MAX;  // the section being placed
  NameSectionView At(std::uint32_t index) const { return index == Probe ? *probe_ : sections_[index]; }
  // The name a section was given, before it stood under a name of its own.
  std::string_view Given(std::uint32_t index) const;

  // The name a section stands under, or the one being looked up.
  std::string_view NameAt(std::uint32_t index) const { return index == Probe ? probeName_ : sections_[index].Name(); }
  bool Taken(std::string_view name);
  // given itself when no section stands under it, else given with the first
  // free suffix.
  std::string Claim(std::string_view given);

  // Sameness: the given name and the entries, letter case aside.
  struct Hash {
    const SectionTable* table;
    std::size_t operator()(std::uint32_t index) const;
  };
  struct Same {
    const SectionTable* table;
    bool operator()(std::uint32_t a, std::uint32_t b) const;
  };
  // The names sections stand under, letter case aside.
  struct NameHash {
    const SectionTable* table;
    std::size_t operator()(std::uint32_t index) const;
  };
  struct SameName {
    const SectionTable* table;
    bool operator()(std::uint32_t a, std::uint32_t b) const;
  };

  SectionList sections_;
  std::unordered_map<std::uint32_t, std::string> given_;  // of the renamed sections
  const NameSectionView* probe_ = nullptr;
  std::string_view probeName_;
  std::unordered_set<std::uint32_t, Hash, Same> byContent_{0, Hash{this}, Same{this}};
  std::unordered_set<std::uint32_t, NameHash, SameName> byName_{0, NameHash{this}, SameName{this}};
  // Where the search for a free suffix goes on, by folded given name, so that
  // many sections of one name cost no more than as many lookups.
  std::unordered_map<std::string, unsigned> nextSuffix_;
};
