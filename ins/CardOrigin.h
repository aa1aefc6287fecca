#pragma once
// Where a software synthesizer's card was read from.

#include <string>
#include <vector>

struct CardOrigin {
  // As the user is shown it: the settings files joined by "; ", or the
  // registry key.
  std::string source;
  // The settings files read, each whole, in the order read; a save must
  // never replace one of them.
  std::vector<std::string> files;
};
