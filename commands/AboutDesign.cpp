#include "commands/AboutDesign.h"

std::string AboutReadme(const std::string& programFolder, const std::function<bool(const std::string&)>& isFile) {
  if (programFolder.empty()) return "";
  // The Windows zip, a build tree that holds a copy, an installed tree.
  for (const char* beside : {"README.TXT", "README.md", "../share/doc/bankscriber/README.md"}) {
    const std::string path = programFolder + beside;
    if (isFile(path)) return path;
  }
  return "";
}
