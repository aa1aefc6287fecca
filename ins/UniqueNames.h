#pragma once
// Names that must each stand once. Letter case is ignored, as the reader of
// the document ignores it, and names are compared as the files for other
// programs hold them (WrittenName); a name already taken gets the first free suffix of
// " #2", " #3", and so on.

#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

#include "base/TextCase.h"

// given itself when taken(given) is false, else given with the first suffix
// that taken refuses. suffixes keeps, by folded given name, where the search
// goes on, so that many names of one given name cost no more than as many
// lookups.
template <class Taken>
std::string FirstFreeName(std::string_view given, const Taken& taken,
                          std::unordered_map<std::string, unsigned>& suffixes) {
  if (!taken(given)) return std::string(given);
  unsigned& suffix = suffixes.try_emplace(UpperAscii(given), 2).first->second;
  for (;; ++suffix) {
    std::string candidate = std::string(given) + " #" + std::to_string(suffix);
    if (!taken(candidate)) {
      ++suffix;
      return candidate;
    }
  }
}

class UniqueNames {
 public:
  // name itself when no name equal to it has been claimed, else name with the
  // first free suffix.
  std::string Claim(const std::string& name);

 private:
  std::unordered_set<std::string> taken_;
  std::unordered_map<std::string, unsigned> nextSuffix_;
};
