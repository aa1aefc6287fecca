#pragma once
// Names that MusE's parser would misread if written carelessly, and a
// document of one card that puts a name everywhere an .idf holds one.

#include <string>
#include <vector>

#include "ins/NameSections.h"

struct MisreadName {
  std::string name;
  std::string keyRead;  // what MusE makes of it as a key name, when not the name as UTF-8
};

inline const std::vector<MisreadName> MisreadNames{
    {"Say \"Hi\"", ""},
    {"R&B &amp; &#233; &x", ""},
    {"<Kit> a > b </name>", ""},
    {"it's 'quoted'", ""},
    {"Caf\xE9 \x93O\x94", ""},                   // Windows-1252
    {"Caf\xC3\xA9 \xE6\x97\xA5\xE6\x9C\xAC", ""},  // UTF-8, kept
    {"a\x01" "b\tc\nd\x7F", ""},                   // control characters
    {"x = y name=\"z\"/>", ""},
    {"<!-- not a comment -->", ""},
    {"  blanks  around  ", "blanks  around  "},  // MusE skips the blanks a text starts with
};

// One card: a melodic bank 0 of one patch, and a drum bank 128 whose program
// 5, of that name too, has the key name on key 36.
inline InstrumentDocument OneName(const std::string& card, const std::string& patch, const std::string& key) {
  InstrumentDocument document;
  document.patchSections.Open(patch, "/0");
  document.patchSections.Add(0, 0, patch);
  document.patchSections.Open(patch, "/128");
  document.patchSections.Add(5, 5, patch);
  document.noteSections.Open(key);
  document.noteSections.Add(36, 36, key);
  CardDefinitions definitions;
  definitions.heading = card;
  definitions.melodic = {{DefinitionRef::Patch, 0, 0, 0}};
  definitions.drum = {{DefinitionRef::Patch, 128, 0, 1}, {DefinitionRef::Key, 128, 5, 0}};
  document.definitions.push_back(definitions);
  return document;
}
