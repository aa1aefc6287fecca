#include "ins/UniqueNames.h"

#include <algorithm>

std::string FoldedName(std::string_view name) {
  std::string folded(name);
  std::transform(folded.begin(), folded.end(), folded.begin(),
                 [](char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; });
  return folded;
}

std::string UniqueNames::Claim(const std::string& name) {
  std::string key = FoldedName(name);
  if (taken_.insert(key).second) return name;
  unsigned& suffix = nextSuffix_.try_emplace(std::move(key), 2).first->second;
  for (;; ++suffix) {
    std::string candidate = name + " #" + std::to_string(suffix);
    if (taken_.insert(FoldedName(candidate)).second) {
      ++suffix;
      return candidate;
    }
  }
}
