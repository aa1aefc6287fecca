/*
 * Replaces characters that would break a name's line or heading, one for one so its length stays;
 * HeadingName does not touch CR, LF or zero bytes.
 */
#include "ins/OneLineNames.h"

#include <algorithm>

std::string OneLineName(std::string name) {
  std::replace_if(name.begin(), name.end(), [](char c) { return c == '\r' || c == '\n' || c == '\0'; }, ' ');
  return name;
}

std::string WithoutBrackets(std::string name) {
  std::replace(name.begin(), name.end(), '[', '(');
  std::replace(name.begin(), name.end(), ']', ')');
  return name;
}

std::string HeadingName(std::string name) {
  name = WithoutBrackets(std::move(name));
  std::replace(name.begin(), name.end(), '=', '-');
  return name;
}
