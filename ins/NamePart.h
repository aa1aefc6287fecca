#pragma once
// One name part of the document, ".Patch Names" or ".Note Names". A bank
// file's pass gives its sections in the part's form: each an empty line, the
// heading "[name]" and the lines below it. A section stands once: when one of
// the same name and the same lines, letter case aside, has been written
// already, the bank's section is that one; a section whose name is taken by
// other lines stands under a name of its own.
//
// The sections are found in the text of the lines and kept as positions in
// it, so that a bank of many sections costs no allocation per section.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "ins/HashSlots.h"
#include "ins/LineList.h"

// Told of each section of a bank: the name it was given and the name it
// stands under, both valid only during the call.
using PlacedSection = std::function<void(std::string_view given, std::string_view name)>;

class NamePart {
 public:
  // Writes into lines, which it holds without owning.
  explicit NamePart(LineList& lines) : part_(lines) {}

  // Tells placed, section by section in order, where each of bank's sections
  // stands, then writes those that do not stand in the part yet. Leaves bank
  // empty.
  void Take(LineList&& bank, const PlacedSection& placed);

 private:
  static constexpr std::uint32_t NotRenamed = UINT32_MAX;
  struct Written {
    std::uint64_t hash;      // of the folded given name and the lines below the heading
    std::uint64_t nameHash;  // of the folded name it stands under
    // The name in the heading, and the lines below it; positions in the
    // part's text or, while pending, in the bank's.
    std::size_t nameAt, bodyAt, bodyEnd;
    std::uint32_t renamed;  // an index in renamed_, or NotRenamed
    bool pending;
  };
  // The two names of a section that stands under a name of its own.
  struct Renamed {
    std::string given, name;
  };

  std::string_view Text(const Written& w) const { return w.pending ? bank_ : std::string_view(part_.Text()); }
  std::string_view Heading(const Written& w) const { return Text(w).substr(w.nameAt, w.bodyAt - 3 - w.nameAt); }
  std::string_view Given(const Written& w) const;
  std::string_view Name(const Written& w) const;
  std::string_view Body(const Written& w) const { return Text(w).substr(w.bodyAt, w.bodyEnd - w.bodyAt); }

  int FindSame(std::uint64_t hash, std::string_view given, std::string_view body) const;
  bool Taken(std::string_view name) const;
  std::uint32_t Claim(std::string_view given);
  void Add(const Written& w);
  void Write(LineList&& bank, bool keepAsGiven);

  LineList& part_;
  std::string_view bank_;  // the text of the bank being taken
  std::vector<Written> written_;
  std::vector<int> fresh_;  // the sections the bank being taken adds, as indices in written_
  HashSlots byContent_, byName_;
  std::vector<Renamed> renamed_;
  // Where the search for a free suffix goes on, by folded given name, so that
  // many sections of one name cost no more than as many lookups.
  std::unordered_map<std::string, unsigned> nextSuffix_;
};
