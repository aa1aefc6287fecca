// Bank files that once made the reader misbehave, kept so it does not again.

#include <gtest/gtest.h>

#include "ins/BankBody.h"
#include "ins/INSfile.h"
#include "ins/KeySamples.h"
#include "tests/support/HardBanks.h"
#include "tests/support/BankDocument.h"
#include "tests/support/MemoryFiles.h"
#include "tests/support/ScriptedPrompt.h"
#include "tests/support/Sf2Writer.h"

namespace {

using Strings = std::vector<std::string>;
using Bytes = std::vector<std::uint8_t>;

struct BankRead : BankDocument {
  ScriptedPrompt prompt;
};

std::unique_ptr<BankRead> Read(const Bytes& file, TNoteNameMode mode) {
  const std::string path = "/banks/FUZZ.sf2";
  auto read = std::make_unique<BankRead>();
  MemoryFiles files;
  files.Put(path, file);
  static_cast<BankDocument&>(*read) = ReadBankDocument(mode, 0, path, read->prompt, files);
  return read;
}

}  // namespace

// Walked afresh at every use, the first file took about a minute, and a
// slightly larger one hours; walked once per zone but run by run, the second
// cost the square of its zones. Every preset is mapped, and the steps the
// mapper takes stay within a small multiple of the file's records.
TEST(FuzzRegression, OverlappingZoneRangesCostStepsInProportionToRecords) {
  struct Case {
    const char* what;
    Bytes file;
  };
  for (const Case& c : std::vector<Case>{{"overlapping zones", OverlappingZonesBank()},
                                         {"overlapping levels", OverlappingLevelsBank(4000, 4000)}}) {
    SCOPED_TRACE(c.what);
    MemoryFiles files;
    files.Put("bank", c.file);
    const BankBody body = ReadBankBody(*files.Open("bank"));
    const BankRecords records = LocateRecords(body.Data());
    KeyMapper mapper(records);
    KeySamples keys;
    for (std::size_t preset = 0; preset < records.presetCount; ++preset) mapper.MapKeys(preset, keys);
    const std::size_t recordCount = records.presets.Count() + records.presetZones.Count() +
                                    records.presetGenerators.Count() + records.instruments.Count() +
                                    records.instrumentZones.Count() + records.instrumentGenerators.Count();
    EXPECT_LE(mapper.Steps(), 16 * recordCount);
  }
}

TEST(FuzzRegression, OverlappingZoneRangesGiveTheFirstSample) {
  const auto read = Read(OverlappingZonesBank(), nmAutoDrums);
  ASSERT_EQ(read->result, brDone);
  EXPECT_EQ(read->note, (Strings{"", "[P0 (FUZZ)]", "0=S0"}));
  EXPECT_EQ(read->melodic, (Strings{"Patch[0]=FUZZ/0", "Key[0,0]=P0 (FUZZ)"}));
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
    if (c.result == brDone) {
      EXPECT_EQ(read->note[2], "0=Low (0-59)");
    }
  }
}
