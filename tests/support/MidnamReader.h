#pragma once
// Reads MIDI Name Documents back with libxml2, an XML reader of its own:
// checks one against the MMA's DTD kept in tests/data/formats, and gives what
// it names as sets to compare.

#include <set>
#include <string>
#include <tuple>

// Empty when text is well-formed and valid; else what libxml2 said.
std::string MidnamProblems(const std::string& text);

// (device, bank select or -1, program, patch name) and (note name list, key, name).
using PatchSet = std::set<std::tuple<std::string, int, int, std::string>>;
using NoteSet = std::set<std::tuple<std::string, int, std::string>>;
// (channel name set, bank select or -1, program, note name list)
using UsesSet = std::set<std::tuple<std::string, int, int, std::string>>;
struct MidnamNames {
  PatchSet patches;
  UsesSet uses;
  NoteSet notes;
  std::set<std::string> models;
};
MidnamNames ReadMidnam(const std::string& text);
