#include "ins/UniqueNames.h"

#include <algorithm>

std::string FoldedName(std::string_view name) {
  std::string folded(name);
  std::transform(folded.begin(), folded.end(), folded.begin(),
                 [](char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; });
  return folded;
}

std::string UniqueNames::Claim(const std::string& name) {
  std::string claimed =
      FirstFreeName(name, [&](std::string_view n) { return taken_.contains(FoldedName(n)); }, nextSuffix_);
  taken_.insert(FoldedName(claimed));
  return claimed;
}
