#pragma once
// One name part of the document, ".Patch Names" or ".Note Names". A bank
// file's pass gives its sections in the part's form: each an empty line, the
// heading "[name]" and the lines below it. A section stands once: when one of
// the same name and the same lines, letter case aside, has been written
// already, the bank's section is that one; a section whose name is taken by
// other lines stands under a name of its own.

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "ins/LineList.h"
#include "ins/UniqueNames.h"

// A section of a bank: the name it was given, and the name it stands under.
struct PlacedSection {
  std::string given;
  std::string name;
};

class NamePart {
 public:
  // Writes into lines, which it holds without owning.
  explicit NamePart(LineList& lines) : part_(lines) {}

  // Writes the sections of bankSections that do not stand in the part yet and
  // answers, section by section in order, where each stands. Leaves
  // bankSections empty.
  std::vector<PlacedSection> Take(LineList&& bankSections);

 private:
  struct Written {
    std::string name;
    int first, count;  // the lines below its heading, in the part or, while pending, in the bank's sections
    bool pending;
  };

  const Written* Find(const std::string& key, const LineList& bank, int first, int count) const;
  void Write(LineList&& bank, const std::vector<int>& fresh, bool keepAsGiven);

  LineList& part_;
  std::vector<Written> written_;
  // Folded given name and hash of the lines below the heading -> indices in written_.
  std::unordered_map<std::string, std::vector<int>> byContent_;
  UniqueNames names_;
};
