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
#include "ins/UniqueNames.h"

class SectionTable {
 public:
  // The index the section stands at: the same one's, or a new one's.
  std::uint32_t Place(NameSection&& section);

  std::vector<NameSection> Take() { return std::move(sections_); }

 private:
  static constexpr std::uint32_t Probe = UINT32_MAX;  // the section being placed
  const NameSection& At(std::uint32_t index) const { return index == Probe ? *probe_ : sections_[index]; }
  // The name a section was given, before it stood under a name of its own.
  const std::string& Given(std::uint32_t index) const;

  struct Hash {
    const SectionTable* table;
    std::size_t operator()(std::uint32_t index) const;
  };
  struct Same {
    const SectionTable* table;
    bool operator()(std::uint32_t a, std::uint32_t b) const;
  };

  std::vector<NameSection> sections_;
  std::unordered_map<std::uint32_t, std::string> given_;  // of the renamed sections
  const NameSection* probe_ = nullptr;
  std::unordered_set<std::uint32_t, Hash, Same> byContent_{0, Hash{this}, Same{this}};
  UniqueNames names_;
};
