// One bank file read as a user's build reads it, into the patch-name, note-name
// and definition lines of a one-bank document.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>

#include <sys/stat.h>
#include <unistd.h>

#include "ins/BankBody.h"
#include "ins/DocumentBuilder.h"
#include "tests/support/BankDocument.h"
#include "tests/support/MemoryFiles.h"
#include "tests/support/ScriptedPrompt.h"
#include "tests/support/Sf2Writer.h"

namespace {

using Strings = std::vector<std::string>;

// The prompt is kept beside the document it was used for, so that a test can check the questions
// after the read as well as the lines.
struct BankRead : BankDocument {
  ScriptedPrompt prompt;
};

// Serves the bytes from memory under the given path, so nothing touches the disk. The base name of
// that path ends up in the expected lines: the default gives "DRUMS/0" in Patch lines and
// "(DRUMS)" behind preset names, so changing it changes most expectations below.
std::unique_ptr<BankRead> Read(const std::vector<std::uint8_t>& file, NoteNameMode mode, std::int32_t bankNumber,
                               const std::string& path = "c:\\banks\\DRUMS.sf2",
                               std::initializer_list<Reply> replies = {}) {
  auto read = std::make_unique<BankRead>();
  read->prompt = ScriptedPrompt(replies);
  MemoryFiles files;
  files.Put(path, file);
  // Only the BankDocument part is assigned. The prompt, a member of the derived struct, keeps the
  // questions recorded while the call on the right ran.
  static_cast<BankDocument&>(*read) = ReadBankDocument(mode, bankNumber, path, read->prompt, files);
  return read;
}

// Writes the low byte first, as RIFF files store numbers. It overwrites in place and never grows
// the file, so at + 1 must already lie inside it.
void Put16(std::vector<std::uint8_t>& file, std::size_t at, std::uint16_t value) {
  file[at] = value & 0xFF;
  file[at + 1] = value >> 8;
}
// The low half goes first, so 0xFFFFFFF0 is stored as F0 FF FF FF. All four bytes from at on must
// exist.
void Put32(std::vector<std::uint8_t>& file, std::size_t at, std::uint32_t value) {
  Put16(file, at, value & 0xFFFF);
  Put16(file, at + 2, value >> 16);
}

// A small drum kit and a small melodic bank, the fixtures of these tests.
std::vector<std::uint8_t> SynthGm() {
  // Three presets cover three cases: a named melodic one, one without a name, and a drum kit in
  // file bank 128. The nameless one is listed by its bank and program instead, as "000-001".
  Sf2Writer w;
  const int piano = w.AddKeyedInstrument("Piano", {{0, 127, "Piano C4"}});
  const int kit = w.AddKeyedInstrument("Kit", {{36, 36, "Kick"}});
  w.AddPreset("Piano", 0, 0, {{Instrument(piano)}});
  w.AddPreset("", 0, 1, {{Instrument(piano)}});
  w.AddPreset("Standard", 128, 0, {{Instrument(kit)}});
  return w.Bytes();
}

// Tests below patch this file at fixed byte offsets: INFO's chunks begin at 24, the next list at
// 50, and the damage cases count on one preset and one instrument whose zones hold a key range and
// then a sample. Changes here must keep that layout. Key 41 plays nothing, and Snare spans three
// keys.
std::vector<std::uint8_t> Drums() {
  Sf2Writer w;
  const int kit = w.AddKeyedInstrument(
      "Kit", {{35, 35, "Kick 2"}, {36, 36, "Kick 1"}, {37, 37, "Stick"}, {38, 40, "Snare"}, {42, 42, "Hi-Hat"}});
  w.AddPreset("Standard", 128, 0, {{Instrument(kit)}});
  return w.Bytes();
}

// Two samples meet between keys 59 and 60. That is more than one sample, but each key has a
// neighbour playing the same one, which is what separates Multilayered from AutoDrums.
std::vector<std::uint8_t> Strings2() {
  Sf2Writer w;
  const int strings = w.AddKeyedInstrument("Strings", {{0, 59, "Str Low"}, {60, 127, "Str High"}});
  w.AddPreset("Strings", 0, 48, {{Instrument(strings)}});
  return w.Bytes();
}

// The bank number moves only the index in Patch[...]. The section names keep the file's own banks,
// so the patch lines are the same for 0 and 5.
TEST(PatchNames, MelodicBankAtBankZeroAndFive) {
  const Strings names = {"", "[SYNTHGM/0]", "0=Piano (SYNTHGM)", "1=000-001 (SYNTHGM)",
                         "", "[SYNTHGM/128]", "0=Standard (SYNTHGM)"};
  for (const auto& [bankNumber, melodic, drum] : std::vector<std::tuple<int, std::string, std::string>>{
           {0, "Patch[0]=SYNTHGM/0", "Patch[0]=SYNTHGM/128"}, {5, "Patch[5]=SYNTHGM/0", "Patch[5]=SYNTHGM/128"}}) {
    const auto read = Read(SynthGm(), NoteNameMode::DrumBanks, bankNumber, "c:\\awe\\SFBANK\\SYNTHGM.SBK");
    EXPECT_EQ(read->result, BankResult::Done);
    EXPECT_EQ(read->patch, names);
    EXPECT_EQ(read->melodic, Strings{melodic});
    // Only the first drum line is compared, because the kit's Key line follows the Patch line in
    // this mode.
    EXPECT_EQ(read->drum.front(), drum);
    EXPECT_TRUE(read->prompt.questions.empty());
  }
}

// A melodic file bank b lands at bankNumber + b and is left out once that passes 127. File bank
// 128 holds the drums and lands at bankNumber itself.
TEST(PatchNames, BankNumberDecidesWhichFileBanksAreVisited) {
  Sf2Writer w;
  // Both edges are present: 127 is the last melodic bank, 128 the drum bank, and 129 must appear
  // in none of the cases.
  for (const std::uint16_t bank : {0, 1, 126, 127, 128, 129}) w.AddPreset("B" + std::to_string(bank), bank, 0, {});
  const std::vector<std::uint8_t> file = w.Bytes();
  struct Case {
    std::int32_t bankNumber;
    Strings melodic, drum;
  };
  // With bank number 1, file banks 0, 1 and 126 become 1, 2 and 127, while 127 would become 128
  // and is dropped. With 128 no melodic bank fits, but the drums still do. 129 and -1 leave
  // nothing to visit, which still counts as Done and not as a corrupted file.
  for (const Case& c : std::vector<Case>{
           {0, {"Patch[0]=DRUMS/0", "Patch[1]=DRUMS/1", "Patch[126]=DRUMS/126", "Patch[127]=DRUMS/127"},
            {"Patch[0]=DRUMS/128"}},
           {1, {"Patch[1]=DRUMS/0", "Patch[2]=DRUMS/1", "Patch[127]=DRUMS/126"}, {"Patch[1]=DRUMS/128"}},
           {127, {"Patch[127]=DRUMS/0"}, {"Patch[127]=DRUMS/128"}},
           {128, {}, {"Patch[128]=DRUMS/128"}},
           {129, {}, {}},
           {-1, {}, {}},
       }) {
    SCOPED_TRACE(c.bankNumber);
    const auto read = Read(file, NoteNameMode::DrumBanks, c.bankNumber);
    EXPECT_EQ(read->result, BankResult::Done);
    EXPECT_EQ(read->melodic, c.melodic);
    EXPECT_EQ(read->drum, c.drum);
  }
}

// Programs are sorted, so 2 comes before 7 though it was added later, and the two presets at 7
// keep their file order. Program 128 is out of range and dropped. Outer blanks go while inner ones
// stay, and a name of nothing but control characters and a blank falls back to "128-000".
TEST(PatchNames, ProgramOrderWithinABankAndFileOrderForTwins) {
  Sf2Writer w;
  w.AddPreset("Late", 5, 7, {});
  w.AddPreset("  Spaced  out \t", 5, 2, {});
  w.AddPreset("Twin A", 5, 7, {});
  w.AddPreset("Too high", 5, 128, {});
  // The length is given outright, so the name is exactly these three bytes: two control characters
  // and a space.
  w.AddPreset(std::string("\x01\x1f ", 3), 128, 0, {});
  const auto read = Read(w.Bytes(), NoteNameMode::DrumBanks, 0);
  EXPECT_EQ(read->patch, (Strings{"", "[DRUMS/5]", "2=Spaced  out (DRUMS)", "7=Late (DRUMS)",
                                         "7=Twin A (DRUMS)", "", "[DRUMS/128]", "0=128-000 (DRUMS)"}));
  EXPECT_EQ(read->melodic, Strings{"Patch[5]=DRUMS/5"});
}

// A sample heard on one key is listed bare, while a run of keys is listed at its first key with
// the range behind it, as in "38=Snare (38-40)". Keys without a sample, such as 41, get no line.
TEST(NoteNames, DrumKitExampleInEveryMode) {
  const Strings names = {"",          "[Standard (DRUMS)]", "35=Kick 2", "36=Kick 1", "37=Stick",
                         "38=Snare (38-40)", "42=Hi-Hat"};
  for (const NoteNameMode mode : {NoteNameMode::DrumBanks, NoteNameMode::AutoDrums, NoteNameMode::Multilayered}) {
    SCOPED_TRACE(static_cast<int>(mode));
    const auto read = Read(Drums(), mode, 0);
    EXPECT_EQ(read->note, names);
    EXPECT_EQ(read->drum, (Strings{"Patch[0]=DRUMS/128", "Key[0,0]=Standard (DRUMS)"}));
  }
}

// In Key[3,48] the 3 is bank number 3 plus file bank 0, and 48 is the program.
TEST(NoteNames, MultisampledStringsOnlyInMultilayeredMode) {
  for (const NoteNameMode mode : {NoteNameMode::DrumBanks, NoteNameMode::AutoDrums}) EXPECT_TRUE(Read(Strings2(), mode, 0)->note.empty()) << static_cast<int>(mode);
  const auto read = Read(Strings2(), NoteNameMode::Multilayered, 3);
  EXPECT_EQ(read->note, (Strings{"", "[Strings (DRUMS)]", "0=Str Low (0-59)", "60=Str High (60-127)"}));
  EXPECT_EQ(read->melodic, (Strings{"Patch[3]=DRUMS/0", "Key[3,48]=Strings (DRUMS)"}));
}

// In Wide the narrowest range has two keys, so every key shares its sample with a neighbour. In
// Lone, key 60 plays B between 59 and 61, which both play A, and that alone makes it count as
// drums. A is then listed twice, because a run ends where another sample interrupts it.
TEST(NoteNames, AutodetectionNeedsAKeyWhoseSampleNeitherNeighbourPlays) {
  Sf2Writer w;
  const int wide = w.AddKeyedInstrument("Wide", {{0, 1, "A"}, {2, 3, "B"}, {4, 127, "C"}});
  const int lone = w.AddKeyedInstrument("Lone", {{0, 59, "A"}, {60, 60, "B"}, {61, 127, "A"}});
  w.AddPreset("Wide", 0, 0, {{Instrument(wide)}});
  w.AddPreset("Lone", 0, 1, {{Instrument(lone)}});
  const auto read = Read(w.Bytes(), NoteNameMode::AutoDrums, 0);
  EXPECT_EQ(read->note, (Strings{"", "[Lone (DRUMS)]", "0=A (0-59)", "60=B", "61=A (61-127)"}));
  EXPECT_EQ(read->melodic, (Strings{"Patch[0]=DRUMS/0", "Key[0,1]=Lone (DRUMS)"}));
}

// Note names follow the banks visited: at 128 the drum bank is still placed, at 129 nothing is, so
// the note lines vanish with the patch lines.
TEST(NoteNames, DrumBanksOnlyFollowsTheBankNumber) {
  EXPECT_EQ(Read(Drums(), NoteNameMode::DrumBanks, 128)->drum.back(), "Key[128,0]=Standard (DRUMS)");
  EXPECT_TRUE(Read(Drums(), NoteNameMode::DrumBanks, 129)->note.empty());
  // The one line is the Patch line. A Key line would make it two.
  EXPECT_TRUE(Read(SynthGm(), NoteNameMode::DrumBanks, 0)->melodic.size() == 1) << "melodic presets get no Key line";
}

// Key maps: which sample plays on each key, shown through mode 2 on a preset
// whose first zone plays "Edge" on key 0, so that it always holds two samples.
Strings KeyLines(const std::vector<Zone>& presetZones, const std::function<void(Sf2Writer&)>& more) {
  Sf2Writer w;
  // The callback must run before the Edge instrument is added: its own instrument and samples then
  // get indices from 0, which the cases rely on when they write Instrument(0) and SampleId(0).
  more(w);
  // Edge is limited to key 0 and stands first, so it holds that key against any later zone. This
  // is why the expected lines of full-range samples begin at 1.
  std::vector<Zone> zones = {{KeyRange(0, 0), Instrument(static_cast<std::uint16_t>(
                                                 w.AddKeyedInstrument("Edge", {{0, 127, "Edge"}})))}};
  zones.insert(zones.end(), presetZones.begin(), presetZones.end());
  w.AddPreset("P", 0, 0, zones);
  Strings lines = Read(w.Bytes(), NoteNameMode::Multilayered, 0)->note;
  // Drops the blank line, the header and the "0=Edge" line. An empty list is returned as it is,
  // since stepping three past its beginning would be out of bounds.
  return lines.empty() ? lines : Strings(lines.begin() + 3, lines.end());  // past gap, header and key 0
}

// A key is played only where the preset's range and the instrument's range overlap, and a key once
// taken is not given to a later zone.
TEST(NoteNames, KeyRangesIntersectAndTheFirstSampleWins) {
  auto instrument = [](std::vector<Zone> zones) {
    return [zones](Sf2Writer& w) {
      std::vector<Zone> withSamples = zones;
      // S0 and S1 are added in this order to a still empty bank, so they are samples 0 and 1 in
      // the zones below.
      w.AddSample("S0");
      w.AddSample("S1");
      w.AddInstrument("I", withSamples);
    };
  };
  struct Case {
    const char* what;
    std::vector<Zone> presetZones;
    std::vector<Zone> instrumentZones;
    Strings expected;
  };
  // First case: 36-60 over 48-72 leaves 48-60. In the fourth, S1 takes 50 and 51, so S0 from 50-52
  // keeps only 52. In the fifth, generators act in the order written: the preset range stands
  // behind its instrument and S1 before the instrument range, so neither is narrowed, and S1 fills
  // 1-127 before S0 gets its turn at 1-3. In the sixth, zones holding only a range limit nothing
  // but themselves. From 120-255, only 120-127 remains.
  for (const Case& c : std::vector<Case>{
           {"preset range over instrument range", {{KeyRange(36, 60), Instrument(0)}},
            {{KeyRange(48, 72), SampleId(0)}}, {"48=S0 (48-60)"}},
           {"preset range alone", {{KeyRange(36, 60), Instrument(0)}}, {{SampleId(0)}}, {"36=S0 (36-60)"}},
           {"disjoint ranges", {{KeyRange(10, 20), Instrument(0)}}, {{KeyRange(30, 40), SampleId(0)}}, {}},
           {"first zone keeps its keys", {{KeyRange(1, 127), Instrument(0)}},
            {{KeyRange(50, 51), SampleId(1)}, {KeyRange(50, 52), SampleId(0)}}, {"50=S1 (50-51)", "52=S0"}},
           {"a range applies to what follows it", {{Instrument(0), KeyRange(5, 6)}},
            {{SampleId(1), KeyRange(1, 3), SampleId(0)}}, {"1=S1 (1-127)"}},
           {"nothing carries to the next zone", {{KeyRange(120, 121)}, {KeyRange(1, 127), Instrument(0)}},
            {{KeyRange(126, 127)}, {SampleId(0)}}, {"1=S0 (1-127)"}},
           {"an inverted range fills nothing", {{KeyRange(60, 30), Instrument(0)}}, {{SampleId(0)}}, {}},
           {"keys above 127 are ignored", {{KeyRange(120, 255), Instrument(0)}}, {{SampleId(0)}},
            {"120=S0 (120-127)"}},
       }) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(KeyLines(c.presetZones, instrument(c.instrumentZones)), c.expected);
  }
}

// Sameness is judged on the raw bytes of the name field, not on the text shown. The two Toms
// differ only behind the zero byte, so both print as "Tom" but form two runs, 36-37 and 38-39.
TEST(NoteNames, SamplesAreTheSameOnlyWhenAllTwentyNameBytesAre) {
  Sf2Writer w;
  // The explicit length 5 carries the bytes behind the zero; a plain literal would end at "Tom".
  // "Tom " at 41 is another sample again, though its blank is trimmed on output. The empty name at
  // 40 still gets its line, and Tail checks that a run reaching key 127 is closed and written.
  const int kit = w.AddKeyedInstrument(
      "Kit", {{36, 37, std::string("Tom\0a", 5)}, {38, 39, std::string("Tom\0b", 5)}, {40, 40, ""},
              {41, 41, "Tom "}, {126, 127, "Tail"}});
  w.AddPreset("", 128, 0, {{Instrument(kit)}});
  const auto read = Read(w.Bytes(), NoteNameMode::DrumBanks, 0);
  EXPECT_EQ(read->note, (Strings{"", "[128-000 (DRUMS)]", "36=Tom (36-37)", "38=Tom (38-39)", "40=",
                                        "41=Tom", "126=Tail (126-127)"}));
  EXPECT_EQ(read->drum.back(), "Key[0,0]=128-000 (DRUMS)");
}

// Presets with the same bank and program are merged: the first one names the section and the keys
// of both are listed under it, with a single Key line. A preset without zones, or with a zone that
// names no instrument, gets neither a section nor a Key line.
TEST(NoteNames, TwinPresetsShareOneHeaderAndPresetsWithoutSamplesGiveNothing) {
  Sf2Writer w;
  const int low = w.AddKeyedInstrument("Low", {{35, 35, "Kick"}});
  const int high = w.AddKeyedInstrument("High", {{81, 81, "Triangle"}});
  w.AddPreset("Kit A", 128, 0, {{Instrument(low)}});
  w.AddPreset("Kit B", 128, 0, {{Instrument(high)}});
  w.AddPreset("Empty", 128, 1, {});
  w.AddPreset("Silent", 128, 2, {{KeyRange(0, 127)}});
  const auto read = Read(w.Bytes(), NoteNameMode::DrumBanks, 0);
  EXPECT_EQ(read->note, (Strings{"", "[Kit A (DRUMS)]", "35=Kick", "81=Triangle"}));
  EXPECT_EQ(read->drum, (Strings{"Patch[0]=DRUMS/128", "Key[0,0]=Kit A (DRUMS)"}));
}

TEST(ReadBank, NoteNamesNeedVersionTwoOrMore) {
  Sf2Writer w;
  const int kit = w.AddKeyedInstrument("Kit", {{35, 35, "Kick"}, {36, 36, "Snare"}});
  w.AddPreset("Standard", 128, 0, {{Instrument(kit)}});
  struct Case {
    std::uint8_t version;  // 0: no "ifil" chunk at all
    bool noteNames;
  };
  // The same writer is asked for its bytes again with each version, so only the version differs
  // between cases. Version 1 loses the note names in all three modes but keeps its patch names and
  // still ends as Done; a file that states no version is treated like version 2.
  for (const Case& c : {Case{1, false}, Case{2, true}, Case{3, true}, Case{0, true}}) {
    for (const NoteNameMode mode : {NoteNameMode::DrumBanks, NoteNameMode::AutoDrums, NoteNameMode::Multilayered}) {
      SCOPED_TRACE(testing::Message() << "version " << int{c.version} << ", mode " << static_cast<int>(mode));
      const auto read = Read(w.Bytes(c.version), mode, 0);
      EXPECT_EQ(read->result, BankResult::Done);
      EXPECT_EQ(read->patch, (Strings{"", "[DRUMS/128]", "0=Standard (DRUMS)"}));
      const Strings noteNames = {"", "[Standard (DRUMS)]", "35=Kick", "36=Snare"};
      EXPECT_EQ(read->note, c.noteNames ? noteNames : Strings{});
    }
  }
}

TEST(ReadBank, IfilNeedNotComeFirstInTheInfoList) {
  // INFO's first chunk stands at 24: 12 bytes of RIFF header and form type, then 12 of list header
  // and list type.
  std::vector<std::uint8_t> file = Drums();
  // Swap the ifil chunk (12 bytes) and the INAM chunk (14 bytes) behind it.
  std::vector<std::uint8_t> info(file.begin() + 24, file.begin() + 24 + 26);
  // Rotating by 12 brings the 14 bytes of INAM to the front and leaves ifil behind them. The total
  // stays 26, so the list size needs no change.
  std::rotate(info.begin(), info.begin() + 12, info.end());
  std::copy(info.begin(), info.end(), file.begin() + 24);
  const auto read = Read(file, NoteNameMode::DrumBanks, 0);
  EXPECT_EQ(read->result, BankResult::Done);
  EXPECT_FALSE(read->note.empty());
  EXPECT_EQ(read->note, Read(Drums(), NoteNameMode::DrumBanks, 0)->note);
}

// RIFF pads a chunk of odd size with a zero byte; some writers leave it out.
// Both layouts read alike, for a chunk before "ifil" and at the end of INFO,
// whose own pad byte stands after the list.
TEST(ReadBank, OddSizedInfoChunksWithOrWithoutPadByte) {
  using Bytes = std::vector<std::uint8_t>;
  // The file is rebuilt from three pieces: the first 24 bytes, a new set of INFO chunks, and
  // everything from byte 50 on, where the original INFO list ends.
  const Bytes drums = Drums();
  const Bytes ifil(drums.begin() + 24, drums.begin() + 36);
  // The declared size is 3 and three data bytes follow, the last of them zero. The pad byte is
  // kept apart so that each case can decide whether it is there.
  const Bytes odd = {'I', 'C', 'M', 'T', 3, 0, 0, 0, 'a', 'b', 0}, pad = {0};
  struct Case {
    const char* what;
    std::vector<Bytes> info;
    Bytes afterInfo;
  };
  for (const Case& c : std::vector<Case>{
           {"odd chunk before ifil, padded", {odd, pad, ifil}, {}},
           {"odd chunk before ifil, not padded", {odd, ifil}, {}},
           {"two odd chunks before ifil, padded", {odd, pad, odd, pad, ifil}, {}},
           {"odd chunk ending an odd INFO list, padded", {ifil, odd}, pad},
           {"odd chunk ending an odd INFO list, not padded", {ifil, odd}, {}},
       }) {
    SCOPED_TRACE(c.what);
    Bytes file(drums.begin(), drums.begin() + 24);
    for (const Bytes& piece : c.info) file.insert(file.end(), piece.begin(), piece.end());
    // The list size at 16 counts from byte 20, so it includes the list type. For ifil and the odd
    // chunk that is 24 + 12 + 11 - 20 = 27, an odd size. It must be set before afterInfo is
    // appended, because a pad byte behind the list is not counted in it.
    Put32(file, 16, static_cast<std::uint32_t>(file.size() - 20));
    file.insert(file.end(), c.afterInfo.begin(), c.afterInfo.end());
    file.insert(file.end(), drums.begin() + 50, drums.end());
    const auto read = Read(file, NoteNameMode::DrumBanks, 0);
    EXPECT_EQ(read->result, BankResult::Done);
    EXPECT_EQ(read->note, Read(drums, NoteNameMode::DrumBanks, 0)->note);
  }
}

// The carriage return and the line feed each become a space. Left in, the line feed would put
// "[x/0]" on a line of its own, where it would read as a second header of the section this bank
// really has.
TEST(ReadBank, KeepsEachNameOnItsLine) {
  Sf2Writer w;
  w.AddPreset("Two\rLines\n[x/0]", 0, 0, {});
  const auto read = Read(w.Bytes(), NoteNameMode::DrumBanks, 0, "x.sf2");
  ASSERT_EQ(read->result, BankResult::Done);
  EXPECT_EQ(read->patch, (Strings{"", "[x/0]", "0=Two Lines [x/0] (x)"}));
  EXPECT_EQ(read->melodic, (Strings{"Patch[0]=x/0"}));
}

// The preset headers always end with a terminal record, which closes the last preset's zones and
// is no preset itself. A bank with nothing else is valid: it ends as Done and adds no text.
TEST(ReadBank, OnlyTheTerminalPresetGivesNoLines) {
  const auto read = Read(Sf2Writer().Bytes(), NoteNameMode::Multilayered, 0);
  EXPECT_EQ(read->result, BankResult::Done);
  EXPECT_TRUE(read->text.empty());
}

// Offsets of the sub-chunk headers within the file.
std::size_t ChunkAt(const std::vector<std::uint8_t>& file, const char* id) {
  // This finds the first place where the four bytes occur and does not walk the chunks, so the id
  // must not occur earlier in the file. The chunk's size stands 4 bytes further on and its data 8.
  // An id that is absent gives the file's size.
  const auto at = std::search(file.begin(), file.end(), id, id + 4);
  return static_cast<std::size_t>(at - file.begin());
}

TEST(ReadBank, DamagedFilesAskToSkipAndAppendNothing) {
  using Damage = std::function<void(std::vector<std::uint8_t>&)>;
  struct Case {
    const char* what;
    Damage damage;
  };
  // Offset of the list header itself: its size stands at pdta + 4 and its body begins at pdta + 8.
  // It is valid for every case, since each damages a fresh copy of the same bank.
  const std::size_t pdta = Sf2Writer::PresetDataOffset(Drums());
  // INFO sizes count from byte 20, so 4 ends the list at 24, on ifil, and 0 ends it at 20. The
  // index cases step over the 8-byte chunk header and whole records: 38 bytes for a preset, 22 for
  // an instrument, 4 for a zone or generator. Thus phdr + 8 + 38 + 24 is the zone index of the
  // terminal preset, and igen + 8 + 6 the value of the second generator, the sample of the first
  // key.
  for (const Case& c : std::vector<Case>{
           {"form type in other case", [](auto& f) { f[8] = 'S'; }},
           {"other form type", [](auto& f) { std::copy_n("WAVE", 4, f.begin() + 8); }},
           {"cut inside the sample data", [](auto& f) { f.resize(ChunkAt(f, "smpl") + 20); }},
           {"cut inside the preset data", [](auto& f) { f.resize(f.size() - 10); }},
           {"no list after the walk", [pdta](auto& f) { f[pdta + 3] = 'X'; }},
           {"INFO size pointing back at ifil", [](auto& f) { Put32(f, 16, 4); }},
           {"INFO size pointing before ifil", [](auto& f) { Put32(f, 16, 0); }},
           {"preset data larger than the file", [pdta](auto& f) { Put32(f, pdta + 4, 0xFFFFFFF0u); }},
           {"preset data shorter than its list type", [pdta](auto& f) { Put32(f, pdta + 4, 3); }},
           {"too short for nine sub-chunks", [pdta](auto& f) {
              // Makes the body end 12 bytes into pbag, after its header and one 4-byte record, so
              // the seven sub-chunks behind it fall outside the list.
              Put32(f, pdta + 4, static_cast<std::uint32_t>(ChunkAt(f, "pbag") - pdta - 8 + 12));
            }},
           {"a sub-chunk running past the body", [](auto& f) { Put32(f, ChunkAt(f, "shdr") + 4, 47 * 3); }},
           {"zone index past the preset zones", [](auto& f) { Put16(f, ChunkAt(f, "phdr") + 8 + 38 + 24, 9); }},
           {"generator index past the generators", [](auto& f) { Put16(f, ChunkAt(f, "pbag") + 8 + 4, 9); }},
           {"instrument index past the instruments", [](auto& f) { Put16(f, ChunkAt(f, "pgen") + 8 + 2, 1); }},
           {"sample index past the samples", [](auto& f) { Put16(f, ChunkAt(f, "igen") + 8 + 6, 60); }},
           {"instrument zone past its zones", [](auto& f) { Put16(f, ChunkAt(f, "inst") + 8 + 22 + 20, 50); }},
       }) {
    SCOPED_TRACE(c.what);
    std::vector<std::uint8_t> file = Drums();
    c.damage(file);
    const auto read = Read(file, NoteNameMode::DrumBanks, 0, "/home/me/banks/DRUMS.sf2");
    // Damage found at any depth ends in the same question and leaves no lines behind, not even
    // those of presets that could still be read.
    EXPECT_EQ(read->result, BankResult::Skipped);
    EXPECT_EQ(read->prompt.questions,
              Strings{"Corrupted file /home/me/banks/DRUMS.sf2\nDo you want to SKIP processing it?"});
    EXPECT_TRUE(read->text.empty());
  }
}

// Files on disk, refusing any read larger than a valid bank's preset data
// could need, and remembering the largest read asked for.
class BoundedDiskFiles : public FileOpener {
 public:
  // A file that cannot be opened stays a null pointer, so wrapping does not hide the failure. Each
  // opened file writes to this object's largestRead and must not outlive it.
  std::unique_ptr<ReadOnlyFile> Open(const std::string& path) const override {
    auto file = DiskFiles().Open(path);
    return file ? std::make_unique<Bounded>(std::move(file), largestRead) : nullptr;
  }
  // Mutable because Open is const, yet the files it hands out must be able to update the figure.
  mutable std::size_t largestRead = 0;

 private:
  class Bounded : public ReadOnlyFile {
   public:
    Bounded(std::unique_ptr<ReadOnlyFile> file, std::size_t& largest) : file_(std::move(file)), largest_(largest) {}
    std::uint64_t Size() const override { return file_->Size(); }
    bool ReadAt(std::uint64_t offset, void* into, std::size_t count) override {
      // Recorded before the limit is applied, so a request that is refused still shows up in the
      // test's check of the largest read.
      largest_ = std::max(largest_, count);
      return count <= MaxPresetData && file_->ReadAt(offset, into, count);
    }

   private:
    std::unique_ptr<ReadOnlyFile> file_;
    std::size_t& largest_;
  };
};

#ifndef _WIN32  // a sparse 4 GB file is made with truncate
// A preset-data list declared 4 GB long in a sparse file of that size: only
// what 16-bit record indices can reach is read, and sub-chunks must lie there.
TEST(ReadBank, PresetDataIsReadOnlyAsFarAsRecordsReach) {
  struct Case {
    const char* what;
    bool samplesDeclaredHuge;
    BankResult result;
  };
  for (const Case& c : {Case{"the list declared 4 GB, its sub-chunks as written", false, BankResult::Done},
                        Case{"the sample headers declared 4 GB", true, BankResult::Skipped}}) {
    SCOPED_TRACE(c.what);
    std::vector<std::uint8_t> file = Drums();
    const std::size_t pdta = Sf2Writer::PresetDataOffset(file);
    constexpr std::uint32_t Huge = 0xFFFFFF00u;
    Put32(file, pdta + 4, Huge);
    // A little less than the list's own size, so the chunk still lies within the declared list.
    // What it runs past is the part of the list that is read.
    if (c.samplesDeclaredHuge) Put32(file, ChunkAt(file, "shdr") + 4, Huge - 1000);
    // The file name matters: its base name appears in the note lines, which are compared below
    // with those of the in-memory DRUMS bank.
    const std::string path = WriteTempFile("DRUMS.sf2", file);
    // Extends the file to exactly where the declared list ends, 8 header bytes plus Huge behind
    // pdta. The added part is a hole that takes up almost no disk space, and the declared size is
    // therefore true.
    ASSERT_EQ(::truncate(path.c_str(), static_cast<off_t>(pdta + 8 + Huge)), 0);
    BoundedDiskFiles files;
    ScriptedPrompt prompt;
    const BankDocument read = ReadBankDocument(NoteNameMode::DrumBanks, 0, path, prompt, files);
    EXPECT_EQ(read.result, c.result);
    EXPECT_LE(files.largestRead, MaxPresetData);
    if (c.result == BankResult::Done) {
      EXPECT_EQ(read.note, Read(Drums(), NoteNameMode::DrumBanks, 0)->note);
    }
    std::filesystem::remove(path);
  }
}
#endif

#ifndef _WIN32  // files are cut short with truncate
// Files on disk that another program cuts short between their opening and the
// read of their preset data: to a few bytes, or to ten bytes short of their
// end, inside the last sample header.
class CutBeforeReadFiles : public FileOpener {
 public:
  explicit CutBeforeReadFiles(bool nearEnd) : nearEnd_(nearEnd) {}
  std::unique_ptr<ReadOnlyFile> Open(const std::string& path) const override {
    auto file = DiskFiles().Open(path);
    return file ? std::make_unique<Cut>(std::move(file), path, nearEnd_) : nullptr;
  }

 private:
  class Cut : public ReadOnlyFile {
   public:
    Cut(std::unique_ptr<ReadOnlyFile> file, std::string path, bool nearEnd)
        : file_(std::move(file)), path_(std::move(path)), nearEnd_(nearEnd) {}
    std::uint64_t Size() const override { return file_->Size(); }
    // Chunk headers are read 8 bytes at most at a time; the preset data at once.
    bool ReadAt(std::uint64_t offset, void* into, std::size_t count) override {
      // The size of the request is the only sign that the preset data is being read. If headers
      // were ever read in blocks of more than 8 bytes, the cut would come earlier and this would
      // test something else.
      if (count > 8) {
        // A sample header is 46 bytes long, so losing the last ten leaves its beginning in place,
        // the harder case to notice. Twelve bytes keep only the RIFF header and the form type.
        const std::uint64_t size = nearEnd_ ? file_->Size() - 10 : 12;
        if (::truncate(path_.c_str(), static_cast<off_t>(size)) != 0) ADD_FAILURE() << "cannot cut " << path_;
      }
      // The file was cut by its path while this handle stayed open. Both refer to the same file,
      // so the read meets the new end.
      return file_->ReadAt(offset, into, count);
    }

   private:
    std::unique_ptr<ReadOnlyFile> file_;
    std::string path_;
    bool nearEnd_;
  };
  bool nearEnd_;
};

// A bank file cut short after it was opened gives no names made of what it
// lost: the read comes up short, and the file is corrupted.
TEST(ReadBank, AFileCutShortBeforeItsPresetDataIsReadIsCorrupted) {
  // Preset data over several pages.
  Sf2Writer w;
  const int piano = w.AddKeyedInstrument("Piano", {{0, 127, "Piano C4"}});
  // The presets fill programs 0 to 127 of banks 0 and 1, so number 255 is bank 1, program 127.
  // Their headers alone take 256 * 38 = 9728 bytes.
  for (std::uint16_t preset = 0; preset < 256; ++preset)
    w.AddPreset("Piano", preset / 128, preset % 128, {{Instrument(static_cast<std::uint16_t>(piano))}});
  for (const bool nearEnd : {false, true}) {
    SCOPED_TRACE(nearEnd ? "cut inside the last sample header" : "cut to a few bytes");
    // Written anew in each pass, because the pass before has cut the file.
    const std::string path = WriteTempFile("CUT.sf2", w.Bytes());
    CutBeforeReadFiles files(nearEnd);
    ScriptedPrompt prompt;
    const BankDocument read = ReadBankDocument(NoteNameMode::Multilayered, 0, path, prompt, files);
    EXPECT_EQ(read.result, BankResult::Skipped);
    EXPECT_EQ(prompt.questions, Strings{"Corrupted file " + path + "\nDo you want to SKIP processing it?"});
    EXPECT_TRUE(read.text.empty());
  }
}
#endif

TEST(ReadBank, AnythingBeforeTheFormTypeAndUnusedBadSampleIndicesAreFine) {
  std::vector<std::uint8_t> file = Drums();
  // Overwrites the "RIFF" mark and the size behind it. Neither is checked, which is also why other
  // tests can change a file's length without correcting that size.
  std::fill_n(file.begin(), 8, 0xEE);
  EXPECT_EQ(Read(file, NoteNameMode::DrumBanks, 0)->result, BankResult::Done);

  // A sampleID that names no sample is harmless while it sets no key.
  Sf2Writer w;
  w.AddSample("Kick");
  // Both zones cover only key 35 and the first one takes it, so index 9 is never used to look up a
  // name. A bad index that does set a key makes the file corrupted, as among the damaged files
  // above.
  const int kit = w.AddInstrument("Kit", {{KeyRange(35, 35), SampleId(0)}, {KeyRange(35, 35), SampleId(9)}});
  w.AddPreset("Kit", 128, 0, {{Instrument(static_cast<std::uint16_t>(kit))}});
  const auto read = Read(w.Bytes(), NoteNameMode::DrumBanks, 0);
  EXPECT_EQ(read->result, BankResult::Done);
  EXPECT_EQ(read->note.back(), "35=Kick");
}

TEST(ReadBank, AnswersDecideBetweenSkipAndAbort) {
  struct Case {
    Reply reply;
    BankResult result;
  };
  // Only Abort stops with Aborted. A prompt that was closed counts as a yes to skipping.
  for (const Case& c : {Case{Reply::Yes, BankResult::Skipped}, Case{Reply::Closed, BankResult::Skipped}, Case{Reply::Abort, BankResult::Aborted}}) {
    MemoryFiles files;
    ScriptedPrompt prompt{c.reply};
    const BankDocument read = ReadBankDocument(NoteNameMode::DrumBanks, 0, "d:\\missing.sf2", prompt, files);
    EXPECT_EQ(read.result, c.result);
    EXPECT_EQ(prompt.questions, Strings{"Can't open d:\\missing.sf2\nDo you want to SKIP processing this file?"});
    EXPECT_TRUE(read.text.empty());
  }
}

// A path from a settings file may hold anything, megabytes of it: the
// question shows it escaped and cut, so that it neither drives the terminal
// nor buries the question.
TEST(ReadBank, TheQuestionShowsAHostilePathEscapedAndCut) {
  // The length is 2 + 4194304 + 8 = 4194314 bytes, the figure the question must state after
  // cutting.
  const std::string huge = "/a" + std::string(4 * 1024 * 1024, 'x') + "/end.sf2";
  // The first path is short and only escaped, with no byte count added. Of the second, the first
  // 160 and the last 60 characters are kept around the dots: "/a" and 158 x, then 52 x and
  // "/end.sf2". The end stays visible because it holds the file name.
  const std::pair<std::string, std::string> cases[] = {
      {"/tmp/\x1B[2J\x1B]0;owned\x07\n.sf2", "/tmp/\\x1B[2J\\x1B]0;owned\\x07\\n.sf2"},
      {huge, "/a" + std::string(158, 'x') + "..." + std::string(52, 'x') + "/end.sf2 (4194314 bytes)"},
  };
  for (const auto& [path, shown] : cases) {
    MemoryFiles files;
    ScriptedPrompt prompt;
    const BankDocument read = ReadBankDocument(NoteNameMode::DrumBanks, 0, path, prompt, files);
    EXPECT_EQ(read.result, BankResult::Skipped);
    EXPECT_EQ(prompt.questions, Strings{"Can't open " + shown + "\nDo you want to SKIP processing this file?"});
  }
}

#ifndef _WIN32  // FIFOs, devices and /proc are POSIX
// Only regular files are banks. A FIFO must not wait for a writer, and the
// kernel's views in /proc, which call themselves regular files, are no files.
// Each with the reason, on a line of its own.
TEST(ReadBank, WhatIsNoRegularFileCannotBeOpened) {
  // The process id keeps test runs going on at the same time from meeting on one name.
  const std::filesystem::path fifo = std::filesystem::temp_directory_path() / ("bank-fifo-" + std::to_string(::getpid()));
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  const std::pair<std::string, std::string> cases[] = {
      {std::filesystem::temp_directory_path().string(), "It is a folder"},
      {fifo.string(), "It is not a regular file"},
      {"/dev/zero", "It is not a regular file"},
      {"/proc/self/mem", "It is a view of the system, not a file"},
      {"/proc/self/status", "It is a view of the system, not a file"},
      {"/nowhere/x.sf2", "No such file or directory"},
      {"/dev/null/x.sf2", "Not a directory"},
  };
  for (const auto& [path, reason] : cases) {
    SCOPED_TRACE(path);
    ScriptedPrompt prompt;
    // No opener is passed here, unlike in the other tests, so this goes through the default one
    // and the real file system. Nothing ever writes to the FIFO, so an open that waited for a
    // writer would hang the test.
    const BankDocument read = ReadBankDocument(NoteNameMode::DrumBanks, 0, path, prompt);
    EXPECT_EQ(read.result, BankResult::Skipped);
    EXPECT_EQ(prompt.questions, Strings{"Can't open " + path + "\n" + reason + "\nDo you want to SKIP processing this file?"});
  }
  std::filesystem::remove(fifo);
}
#endif

TEST(ReadBank, ReadsOnlyHeadersVersionAndPresetData) {
  Sf2Writer w;
  const int kit = w.AddKeyedInstrument("Kit", {{35, 35, "Kick"}});
  w.AddPreset("Kit", 128, 0, {{Instrument(kit)}});
  const std::vector<std::uint8_t> file = w.Bytes();
  MemoryFiles files;
  files.Put("kit.sf2", file);
  ScriptedPrompt prompt;
  const BankDocument read = ReadBankDocument(NoteNameMode::DrumBanks, 0, "kit.sf2", prompt, files);
  ASSERT_EQ(read.result, BankResult::Done);
  // The preset data is the last list in the file. From its offset on, 8 bytes of header and 4 of
  // list type are not part of it.
  const std::size_t presetData = file.size() - Sf2Writer::PresetDataOffset(file) - 12;
  // Form type, INFO size, the ifil header and version byte, the sdta header,
  // the preset-data header, and the preset data; the list type is passed over.
  EXPECT_EQ(files.bytesRead, 4 + 4 + 8 + 1 + 8 + 8 + presetData);
}

}  // namespace
