#pragma once
// Names that must each stand once. Letter case is ignored, as the reader of
// the document ignores it; a name already taken gets the first free suffix of
// " #2", " #3", and so on.

#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

// name with its ASCII letters in upper case: the key under which names that
// differ only in letter case meet.
std::string FoldedName(std::string_view name);

class UniqueNames {
 public:
  // name itself when no name equal to it has been claimed, else name with the
  // first free suffix.
  std::string Claim(const std::string& name);

 private:
  std::unordered_set<std::string> taken_;
  // Where the search for a free suffix goes on, so that many sections of one
  // name cost no more than as many lookups.
  std::unordered_map<std::string, unsigned> nextSuffix_;
};
