#pragma once
// Reads MusE instrument definitions (.idf) back by the rules of MusE 4.1's own
// loader and XML parser, as read at its source: attribute values only in
// double quotes, only the five named entities (in an attribute any other
// reference leaves only its ";", in text a "?"), the blanks that open a text
// skipped, nothing but markup before <muse> (a byte order mark loses the
// whole file), an instrument whose name was loaded before dropped, bank and
// program numbers of 128 or more "don't care", a drum map entry's key taken
// modulo 128 and the keys a map leaves out filled with MusE's own names.
// Where Debian's muse package is installed, MuseLoaderTest holds these rules
// against MusE's own loader.

#include <array>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

// What MusE gives a key its drum map leaves out: one of its own General MIDI
// names, never one a bank file gave.
inline const std::string MuseOwnName = "(MusE's own name)";

struct MusePatchRead {
  std::string group, name;
  int groupIndex = -1;  // of the instrument's groups, from 0
  int hbank = -1, lbank = -1, program = -1;  // -1: don't care
  bool drum = false;
  // MusE's number of the patch: each byte 0xFF where it does not care.
  std::uint32_t Number() const {
    const auto byte = [](int value) { return static_cast<std::uint32_t>(value) & 0xFF; };
    return byte(hbank) << 16 | byte(lbank) << 8 | byte(program);
  }
};

struct MuseInstrumentRead {
  std::string name;
  std::vector<MusePatchRead> patches;
  // The drum maps of each channel (-1 for every channel without its own),
  // by patch number; the first of a number is the one MusE uses.
  std::map<int, std::map<std::uint32_t, std::array<std::string, 128>>> drumMaps;

  // The key names MusE shows for a patch on a channel (0 to 15), or none
  // when the instrument has no map for it there.
  const std::array<std::string, 128>* DrumMap(int channel, std::uint32_t patch) const;
};

// The instruments MusE keeps of the files, loaded in order.
std::vector<MuseInstrumentRead> ReadMuse(const std::vector<std::string>& files);
