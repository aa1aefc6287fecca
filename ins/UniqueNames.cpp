/*
 * Remembers each name handed out in folded form, suffixed ones included, so later claims avoid it.
 */
#include "ins/UniqueNames.h"

std::string UniqueNames::Claim(const std::string& name) {
  std::string claimed =
      FirstFreeName(name, [&](std::string_view n) { return taken_.contains(UpperAscii(n)); }, nextSuffix_);
  taken_.insert(UpperAscii(claimed));
  return claimed;
}
