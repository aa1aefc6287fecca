/*
 * Claim returns "PIANO" after "Piano" as "PIANO #2" and records that too, so neither can recur.
 */
#include "ins/UniqueNames.h"

#include "ins/ForeignText.h"

std::string UniqueNames::Claim(const std::string& name) {
  std::string claimed =
      FirstFreeName(name, [&](std::string_view n) { return taken_.contains(UpperAscii(WrittenName(n).View())); }, nextSuffix_);
  taken_.insert(UpperAscii(WrittenName(claimed).View()));
  return claimed;
}
