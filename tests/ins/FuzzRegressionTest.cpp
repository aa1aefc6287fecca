// Bank files that once made the reader misbehave, kept so it does not again.

#include <gtest/gtest.h>

#include "ins/BankBody.h"
#include "ins/DocumentBuilder.h"
#include "ins/KeySamples.h"
#include "ins/RangeOverlay.h"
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

std::unique_ptr<BankRead> Read(const Bytes& file, NoteNameMode mode) {
  const std::string path = "/banks/FUZZ.sf2";
  auto read = std::make_unique<BankRead>();
  MemoryFiles files;
  files.Put(path, file);
  static_cast<BankDocument&>(*read) = ReadBankDocument(mode, 0, path, read->prompt, files);
  return read;
}

}  // namespace

// Walked run by run, a bank whose zone ranges overlap at every level cost the
// square of its zones (a 2.5 MB bank took 48 s). Runs are covered from
// blocks of records made once: each record is walked once into its block,
// and a run walks at most the few records at its two ends that no block covers.
TEST(FuzzRegression, OverlappingRunsWalkEachRecordAboutOnce) {
  constexpr std::size_t Records = 4000, EndRecords = 2 * 32;
  RangeOverlay overlay(Records);
  std::size_t walked = 0, runs = 0, lengths = 0;
  FirstSamples into;
  for (std::size_t begin = 0; begin < Records; begin += 7)
    for (std::size_t end = begin + 1; end <= Records; end += 97, ++runs) {
      overlay.Cover(begin, end, into, [&](std::size_t, FirstSamples&) { ++walked; });
      lengths += end - begin;
    }
  EXPECT_LE(walked, Records + runs * EndRecords) << "of " << lengths << " records in the runs";
}

TEST(FuzzRegression, OverlappingZoneRangesGiveTheFirstSample) {
  const auto read = Read(OverlappingZonesBank(), NoteNameMode::AutoDrums);
  ASSERT_EQ(read->result, BankResult::Done);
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
    BankResult result;
  };
  for (const Case& c : std::vector<Case>{
           {"only the first preset, which stops below the bad sample", false, false, BankResult::Done},
           {"a second preset giving key 60 the bad sample", true, false, BankResult::Skipped},
           {"a second preset whose earlier zone already covers key 60", true, true, BankResult::Done},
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
    const auto read = Read(w.Bytes(), NoteNameMode::DrumBanks);
    EXPECT_EQ(read->result, c.result);
    if (c.result == BankResult::Done) {
      EXPECT_EQ(read->note[2], "0=Low (0-59)");
    }
  }
}
