#pragma once
// Reads MIDI Name Documents back with libxml2, an XML reader of its own:
// checks one against the MMA's DTD kept in tests/data/formats, and gives what
// it names as sets to compare.

#include <set>
#include <string>
#include <tuple>
#include <vector>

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

// What Ardour's and Qtractor's own parsers make of the document where it
// differs from what it means, one sentence each; none when both read it as
// written. Ardour gathers device modes, channel name sets and note name lists
// by name from the whole document, the last of a name winning, whichever
// device it stands in; Qtractor ties a patch's note names to the bank its own
// bank select names, and to every bank ("*") without one.
std::vector<std::string> ReaderFaults(const std::string& text);
