// Bank files that once made the reader misbehave, kept so it does not again.

#include <gtest/gtest.h>

#include <algorithm>

#include "ins/INSfile.h"
#include "tests/support/Lines.h"
#include "tests/support/MemoryFiles.h"
#include "tests/support/ScriptedPrompt.h"
#include "tests/support/Sf2Writer.h"

namespace {

using Strings = std::vector<std::string>;
using Bytes = std::vector<std::uint8_t>;

struct BankRead {
  int result = -1;
  LineList patch, note, melodic, drum;
  ScriptedPrompt prompt;
};

std::unique_ptr<BankRead> Read(const Bytes& file, int mode) {
  const std::string path = "/banks/FUZZ.sf2";
  auto read = std::make_unique<BankRead>();
  MemoryFiles files;
  files.Put(path, file);
  TAweControl noCards;
  const TINSfile document(noCards, read->prompt, files);
  read->result = document.ReadBank(mode, 0, path, read->patch, read->note, read->melodic, read->drum);
  return read;
}

std::size_t ChunkData(const Bytes& file, const char* id) {
  return static_cast<std::size_t>(std::search(file.begin(), file.end(), id, id + 4) - file.begin()) + 8;
}

// The index field of every record of a zone table, from the first.
void SetZoneIndices(Bytes& file, std::size_t data, std::size_t recordSize, std::size_t field,
                    const std::vector<std::uint16_t>& indices) {
  for (std::size_t r = 0; r < indices.size(); ++r) {
    file[data + r * recordSize + field] = static_cast<std::uint8_t>(indices[r]);
    file[data + r * recordSize + field + 1] = static_cast<std::uint8_t>(indices[r] >> 8);
  }
}

// Zone indices 0, n, 0, n, ...: every other zone covers the first n records
// and the ones between cover none, so the same records are met again and again.
std::vector<std::uint16_t> Alternating(std::size_t zones, std::uint16_t n) {
  std::vector<std::uint16_t> indices;
  for (std::size_t z = 0; z < zones; ++z) indices.push_back(z % 2 ? n : 0);
  return indices;
}

}  // namespace

// 8 KB whose preset zones all name one instrument through 480 generators,
// and whose instrument zones all reach its 480 generators: walked afresh at
// every use, one preset meant 240 x 480 x 240 x 480 generator visits, about
// a minute for this file and hours for a slightly larger one.
TEST(FuzzRegression, OverlappingZoneRangesAreWalkedOncePerFile) {
  constexpr std::uint16_t N = 480;
  Sf2Writer w;
  w.AddSample("S0");
  std::vector<Zone> instrumentZones(N), presetZones(N);
  instrumentZones[0] = Zone(N, SampleId(0));
  instrumentZones[0][0] = KeyRange(0, 0);
  presetZones[0] = Zone(N, Instrument(0));
  w.AddInstrument("I0", instrumentZones);
  w.AddPreset("P0", 0, 0, presetZones);
  w.AddPreset("P1", 0, 1, {});
  Bytes file = w.Bytes();
  SetZoneIndices(file, ChunkData(file, "pbag"), 4, 0, Alternating(N, N));
  SetZoneIndices(file, ChunkData(file, "ibag"), 4, 0, Alternating(N, N));

  const auto read = Read(file, nmAutoDrums);
  ASSERT_EQ(read->result, brDone);
  EXPECT_EQ(Lines(read->note), (Strings{"", "[P0 (FUZZ)]", "0=S0"}));
  EXPECT_EQ(Lines(read->melodic), (Strings{"Patch[0]=FUZZ/0", "Key[0,0]=P0 (FUZZ)"}));
}

// An instrument is walked once and remembered with every sample index it
// names, bad ones included; a bad index must still corrupt the file exactly
// when some preset gives a key that sample, and never otherwise.
TEST(FuzzRegression, ARememberedInstrumentLooksUpOnlySamplesThatTakeKeys) {
  struct Case {
    const char* what;
    bool secondPresetReachesTheBadSample;
    bool secondPresetCoversItFirst;
    int result;
  };
  for (const Case& c : std::vector<Case>{
           {"only the first preset, which stops below the bad sample", false, false, brDone},
           {"a second preset giving key 60 the bad sample", true, false, brSkipped},
           {"a second preset whose earlier zone already covers key 60", true, true, brDone},
       }) {
    SCOPED_TRACE(c.what);
    Sf2Writer w;
    w.AddSample("Low");
    const int full = w.AddKeyedInstrument("Full", {{0, 127, "Full"}});
    const auto split = static_cast<std::uint16_t>(
        w.AddInstrument("Split", {{KeyRange(0, 59), SampleId(0)}, {KeyRange(60, 127), SampleId(99)}}));
    w.AddPreset("Low", 128, 0, {{KeyRange(0, 59), Instrument(split)}});
    if (c.secondPresetReachesTheBadSample) {
      std::vector<Zone> zones;
      if (c.secondPresetCoversItFirst) zones.push_back({Instrument(static_cast<std::uint16_t>(full))});
      zones.push_back({Instrument(split)});
      w.AddPreset("All", 128, 1, zones);
    }
    const auto read = Read(w.Bytes(), nmDrumBanks);
    EXPECT_EQ(read->result, c.result);
    if (c.result == brDone) EXPECT_EQ(Lines(read->note)[2], "0=Low (0-59)");
  }
}
