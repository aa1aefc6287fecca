// MusE's own loader, from Debian's muse package, keeps of the .idf files
// exactly what the rules reader of the other tests reads: every instrument,
// the name of every patch it offers and every key of every drum map, on
// Debian's SoundFonts, a synthesizer card and the names its parser could
// misread. Built where the package is installed.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "ins/DocumentBuilder.h"
#include "ins/MuseText.h"
#include "tests/support/Lines.h"
#include "tests/support/MuseNames.h"
#include "tests/support/MuseReader.h"
#include "tests/support/ScratchFolder.h"
#include "tests/support/ScriptedPrompt.h"
#include "tests/support/Slurp.h"

namespace {

namespace fs = std::filesystem;
const std::string Sf2 = "/usr/share/sounds/sf2/";

// MusE's answers to the queries, the files loaded from a folder in order.
std::vector<std::string> AskMuse(const std::vector<std::string>& files, const std::vector<std::string>& queries) {
  const fs::path folder = FreshFolder("muse-loader", "instruments"), empty = FreshFolder("muse-loader", "none");
  for (std::size_t i = 0; i < files.size(); ++i) {
    const std::string name = std::string(1, static_cast<char>('a' + i)) + ".idf";  // MusE loads them by name
    std::ofstream(folder / name, std::ios::binary) << files[i];
  }
  const fs::path asked = folder.parent_path() / "queries.txt", answered = folder.parent_path() / "answers.txt";
  std::ofstream out(asked, std::ios::binary);
  for (const std::string& query : queries) out << query << "\n";
  out.close();
  const std::string command = std::string(MUSE_LOADER) + " '" + folder.string() + "' '" + empty.string() + "' '" +
                              asked.string() + "' '" + answered.string() + "'";
  EXPECT_EQ(std::system(command.c_str()), 0) << command;
  return Lines(Slurp(answered));
}

// MusE agrees with the rules reader on every instrument, patch and key. A key
// the reader says MusE names itself is left out: MusE gives it a General MIDI
// name, which the agreement tests see never happens.
void ExpectMuseAgrees(const std::vector<std::string>& files) {
  const std::vector<MuseInstrumentRead> read = ReadMuse(files);
  ASSERT_FALSE(read.empty());
  std::vector<std::string> queries{"count"}, expected{std::to_string(read.size())};
  std::vector<std::vector<bool>> ownKeys(1);  // by query: the keys MusE names itself
  for (const MuseInstrumentRead& instrument : read) {
    for (const MusePatchRead& patch : instrument.patches) {
      const std::string number = std::to_string(patch.Number());
      queries.push_back("patch\t" + instrument.name + "\t" + number + "\t" + (patch.drum ? "1" : "0"));
      const auto first = std::ranges::find_if(instrument.patches, [&](const MusePatchRead& p) {
        return p.Number() == patch.Number() && p.drum == patch.drum;
      });
      expected.push_back(first->name);
      ownKeys.emplace_back();
      if (!patch.drum) continue;
      for (const int channel : {0, 9}) {
        const std::array<std::string, 128>* map = instrument.DrumMap(channel, patch.Number());
        if (!map) continue;
        queries.push_back("map\t" + instrument.name + "\t" + std::to_string(channel) + "\t" + number);
        std::string keys;
        std::vector<bool> own(128);
        for (int key = 0; key < 128; ++key) {
          own[key] = (*map)[key] == MuseOwnName;
          keys += (key ? "\t" : "") + (own[key] ? std::string() : (*map)[key]);
        }
        expected.push_back(keys);
        ownKeys.push_back(own);
      }
    }
  }
  std::vector<std::string> answers = AskMuse(files, queries);
  ASSERT_EQ(answers.size(), queries.size());
  for (std::size_t i = 0; i < answers.size(); ++i) {
    if (queries[i].starts_with("map")) {  // the keys MusE names itself emptied, as expected has them
      std::vector<std::string> keys;
      std::string line = answers[i] + "\t";
      for (std::size_t at = 0, tab; (tab = line.find('\t', at)) != std::string::npos; at = tab + 1)
        keys.push_back(line.substr(at, tab - at));
      ASSERT_EQ(keys.size(), 128u) << queries[i];
      answers[i].clear();
      for (int key = 0; key < 128; ++key) answers[i] += (key ? "\t" : "") + (ownKeys[i][key] ? std::string() : keys[key]);
    }
    EXPECT_EQ(answers[i], expected[i]) << queries[i];
  }
}

std::string Written(const std::vector<TCardEntry>& cards, const std::optional<SynthPlay>& play,
                    NoteNameMode mode) {
  ScriptedPrompt prompt{Reply::Yes};
  std::vector<Card> played;  // every card played by the synthesizer, or none
  for (const TCardEntry& card : cards) played.push_back({card, play});
  DocumentBuilder file(played, prompt);
  return MuseText(*file.BuildDocument(mode));
}

TEST(MuseLoader, KeepsWhatTheRulesReaderReadsOfDebiansSoundFontsAndASynthesizerCard) {
  if (!fs::exists(Sf2 + "FluidR3_GM.sf2") || !fs::exists(Sf2 + "TimGM6mb.sf2")) GTEST_SKIP() << "no SoundFonts";
  const std::vector<TCardEntry> awe{
      {"AWE64 [Gold]", {{0, Sf2 + "FluidR3_GM.sf2"}, {1, Sf2 + "TimGM6mb.sf2"}, {128, Sf2 + "Red_Zeppelin_4_LV2.sf2"}}},
      {"Second & <card>", {{0, Sf2 + "TimGM6mb.sf2"}, {5, Sf2 + "Black_Pearl_4_LV2.sf2"}}}};
  const std::vector<TCardEntry> synth{{"Qsynth: Qsynth1",
                                       {{0, Sf2 + "TimGM6mb.sf2"}, {1, Sf2 + "Black_Pearl_4_LV2.sf2"},
                                        {130, Sf2 + "Red_Zeppelin_4_LV2.sf2"}, {9, Sf2 + "TimGM6mb.sf2"}}}};
  ExpectMuseAgrees({Written(awe, {}, NoteNameMode::DrumBanks)});
  ExpectMuseAgrees({Written(awe, {}, NoteNameMode::Multilayered)});
  for (const BankSelectMode select : {BankSelectMode::Mma, BankSelectMode::Xg}) {
    SCOPED_TRACE("bank select mode " + std::to_string(static_cast<int>(select)));
    ExpectMuseAgrees({Written(synth, {SynthPlay{WinningFont::LastLoaded, select, {}}}, NoteNameMode::Multilayered)});
  }
}

// Each name in a file of its own, and one file again: MusE keeps only the
// first instrument of a name.
TEST(MuseLoader, ReadsTheNamesItsParserCouldMisreadAsTheRulesReaderDoes) {
  std::vector<std::string> files;
  for (const MisreadName& c : MisreadNames) files.push_back(MuseText(OneName(c.name, c.name, c.name)));
  files.push_back(files.front());
  ExpectMuseAgrees(files);
}

// Files written carelessly, as a hand might (numeric and unknown references,
// a bank over 127, a range of programs, a key over 127, an empty tag, single
// quotes, blanks around "=", a byte order mark): the rules reader misreads
// them as MusE does.
TEST(MuseLoader, MisreadsCarelessFilesAsTheRulesReaderDoes) {
  const std::string careless =
      "<muse version=\"1.0\">\n"
      "  <MidiInstrument name=\"Careless\">\n"
      "    <PatchGroup name=\"Caf&#233; &eacute;t&eacute;\">\n"
      "      <Patch name=\"Caf&#233;\" hbank=\"200\" prog=\"1\"/>\n"
      "      <Patch name=\"kit\" prog=\"4\" drum=\"1\"/>\n"
      "    </PatchGroup>\n"
      "    <Drummaps>\n"
      "      <entry>\n"
      "        <patch_collection prog=\"4-7\"/>\n"
      "        <drummap>\n"
      "          <entry pitch=\"36\"><name>Caf&#233; &eacute; &amp;</name></entry>\n"
      "          <entry pitch=\"165\"><name>  over 127</name></entry>\n"
      "          <entry pitch=\"40\"><name/></entry>\n"
      "          <entry pitch=\"41\"><name>after an empty tag</name></entry>\n"
      "        </drummap>\n"
      "      </entry>\n"
      "    </Drummaps>\n"
      "  </MidiInstrument>\n"
      "</muse>\n";
  const std::string quoted =
      "<muse version=\"1.0\"><MidiInstrument name=\"Quoted\"><PatchGroup name=\"g\">"
      "<Patch name='single' prog='2'/><Patch name=\"after\" prog=\"3\"/></PatchGroup></MidiInstrument></muse>\n";
  const std::string spaced =
      "<muse version=\"1.0\"><MidiInstrument name=\"Spaced\"><PatchGroup name=\"g\">"
      "<Patch name = \"spaced\" prog=\"3\"/><Patch name=\"after\" prog=\"4\"/></PatchGroup></MidiInstrument></muse>\n";
  const std::string marked = "\xEF\xBB\xBF" + MuseText(OneName("Marked", "Piano", "Kick"));
  ExpectMuseAgrees({careless, quoted, spaced, marked});
  EXPECT_EQ(ReadMuse({marked}).size(), 0u);  // a byte order mark loses the whole file
}

}  // namespace
