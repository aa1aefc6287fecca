// The software synthesizers' settings files read into cards.

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>

#include "cards/SynthDetection.h"
#include "registry/RegistryTree.h"
#include "platform/SettingsFile.h"
#include "tests/support/CardEntries.h"
#include "tests/support/FolderTest.h"

namespace fs = std::filesystem;

namespace {

using Banks = std::vector<TBankEntry>;

// Command files that "source" finds: none.
std::optional<std::string> NoFile(const std::string&) { return std::nullopt; }

// Turns the outcome of a read into text that can be compared. A read that unexpectedly succeeds
// gives "no error", so the failed expectation shows it next to the message that was wanted.
std::string ErrorOf(auto read) {
  try {
    read();
  } catch (const std::exception& error) {
    return error.what();
  }
  return "no error";
}

TEST(QsynthSettings, EnginesBanksAndModes) {
  // The first engine's keys stand in top-level groups, those of further engines below
  // Engine/<name>. Fonts are numbered from 1 and reading stops at the first gap: SoundFont3 is
  // absent, so SoundFont4 must not turn up in the card.
  const std::string text =
      "[SoundFonts]\nSoundFont1=/sf2/GM.sf2\nBankOffset1=0\nSoundFont2=\"/sf2/a b=c#d.sf2\"\nBankOffset2=1\n"
      "SoundFont4=/sf2/after-the-hole.sf2\n"
      "[Settings]\nMidiBankSelect=mma\n"
      "[Engines]\nEngine1=Qsynth2\nEngine2=My Synth\n"
      "[Engine]\nQsynth2\\SoundFonts\\SoundFont1=/sf2/Two.sf2\nQsynth2\\SoundFonts\\BankOffset1=16384\n"
      "My%20Synth\\Settings\\MidiBankSelect=xg\n";
  const std::vector<SynthCard> cards = ParseQsynthSettings(text, "Qsynth.conf");
  ASSERT_EQ(cards.size(), 3u);
  EXPECT_EQ(cards[0].card, (TCardEntry{"Qsynth: Qsynth1", Banks{{0, "/sf2/GM.sf2"}, {1, "/sf2/a b=c#d.sf2"}}}));
  EXPECT_EQ(cards[0].bankSelect, BankSelectMode::Mma);
  EXPECT_EQ(cards[1].card, (TCardEntry{"Qsynth: Qsynth2", Banks{{16384, "/sf2/Two.sf2"}}}));
  EXPECT_EQ(cards[1].bankSelect, BankSelectMode::Gm);  // Qsynth's default
  // An engine that is listed but has no fonts still gives a card, with no banks; its own bank
  // select mode is read all the same.
  EXPECT_EQ(cards[2].card, (TCardEntry{"Qsynth: My Synth", {}}));
  EXPECT_EQ(cards[2].bankSelect, BankSelectMode::Xg);
  for (const SynthCard& card : cards) {
    EXPECT_EQ(card.winner, WinningFont::LastLoaded);
    EXPECT_EQ(card.origin.source, "Qsynth.conf");
    EXPECT_EQ(card.origin.files, std::vector<std::string>{"Qsynth.conf"});
    // Remaps run parallel to the banks, one slot for each, so that an index into one is valid for
    // the other.
    EXPECT_EQ(card.remaps.size(), card.card.banks.size());
  }
}

// Qt keeps the same keys in the registry on Windows: a subkey per group,
// strings as REG_SZ, numbers as REG_DWORD.
TEST(QsynthSettings, RegistryKeysReadAsTheIniFileIs) {
  auto tree = std::make_shared<RegistryTree>();
  // The number's four bytes go in just as memory holds them; on a little-endian machine 16384
  // becomes 00 40 00 00, the order REG_DWORD uses.
  auto dword = [](std::int32_t n) { return RegistryValue{RegDword, std::string(reinterpret_cast<const char*>(&n), 4)}; };
  tree->SetText("SoundFonts", "SoundFont1", "/sf2/GM.sf2");
  tree->SetValue("SoundFonts", "BankOffset1", dword(0));
  tree->SetText("SoundFonts", "SoundFont2", "@@at \"quoted\" a=b#c.sf2");  // Qt's "@@" for a leading "@"
  // The offset is text here, not a number, and must read as 1 just the same.
  tree->SetValue("SoundFonts", "BankOffset2", RegistryValue{RegSz, "1"});
  // The length is given because the data holds zero bytes: 12 characters and two terminators make
  // 14. A list of a single string counts as that string.
  tree->SetValue("SoundFonts", "SoundFont3", RegistryValue{RegMultiSz, std::string("/sf2/one.sf2\0\0", 14)});
  tree->SetText("SoundFonts", "SoundFont5", "/sf2/after-the-hole.sf2");
  tree->SetText("Settings", "MidiBankSelect", "mma");
  tree->SetText("Engines", "Engine1", "Qsynth2");
  tree->SetText("Engines", "Engine2", "My\\Synth");  // a "\\" in Qt's key is a "/" in the registry's
  tree->SetText("Engine\\Qsynth2\\SoundFonts", "SoundFont1", "/sf2/Two.sf2");
  tree->SetValue("Engine\\Qsynth2\\SoundFonts", "BankOffset1", dword(16384));
  // Seven bytes: "/a", a zero, "/b" and two zeros. Two strings give no single path, so this
  // engine's fonts end after SoundFont1.
  tree->SetValue("Engine\\Qsynth2\\SoundFonts", "SoundFont2", RegistryValue{RegMultiSz, std::string("/a\0/b\0\0", 7)});
  tree->SetText("Engine\\My/Synth\\Settings", "MidiBankSelect", "xg");
  const std::unique_ptr<RegistryKey> key = RegistryTree::Root(tree);
  const std::vector<SynthCard> cards = QsynthRegistryCards(*key, "HKCU\\Qsynth");
  ASSERT_EQ(cards.size(), 3u);
  // SoundFont3 has no BankOffset3 and gets offset 0. SoundFont4 is absent, which ends the
  // numbering before SoundFont5.
  EXPECT_EQ(cards[0].card, (TCardEntry{"Qsynth: Qsynth1", Banks{{0, "/sf2/GM.sf2"}, {1, "@at \"quoted\" a=b#c.sf2"},
                                                              {0, "/sf2/one.sf2"}}}));
  EXPECT_EQ(cards[0].bankSelect, BankSelectMode::Mma);
  EXPECT_EQ(cards[1].card, (TCardEntry{"Qsynth: Qsynth2", Banks{{16384, "/sf2/Two.sf2"}}}));  // a list of two is no path
  EXPECT_EQ(cards[2].card, (TCardEntry{"Qsynth: My\\Synth", {}}));
  EXPECT_EQ(cards[2].bankSelect, BankSelectMode::Xg);
  for (const SynthCard& card : cards) {
    EXPECT_EQ(card.origin.source, "HKCU\\Qsynth");
    EXPECT_TRUE(card.origin.files.empty()) << "a registry key is no file a save could replace";
  }
  // The bytes are FF FF FF FF, which must be read as signed: the message shows -1, not 4294967295.
  // The tree is changed in place, and a new root key is taken for the second read.
  tree->SetValue("SoundFonts", "BankOffset1", dword(-1));
  EXPECT_EQ(ErrorOf([&] { QsynthRegistryCards(*RegistryTree::Root(tree), "HKCU\\Qsynth"); }),
            "HKCU\\Qsynth, SoundFonts/BankOffset1: bank offset '-1' is not a whole number from 0 to 16384");
}

TEST(SynthSettings, MalformedFilesNameFileAndPlace) {
  // Each parse is wrapped in a function so that it runs, and throws, inside ErrorOf and not while
  // the table is built. Of the two texts with 100000 brackets, the first fails at once because the
  // top level must be an object; in the second the brackets are a value, and the depth limit has
  // to stop them before recursion uses up the stack.
  const std::pair<std::function<void()>, const char*> cases[] = {
      {[] { ParseQsynthSettings("[SoundFonts]\nSoundFont1=/a.sf2\nBankOffset1=16385\n", "q.conf"); },
       "q.conf, SoundFonts/BankOffset1: bank offset '16385' is not"},
      {[] { ParseQsynthSettings("[SoundFonts]\nSoundFont1=/a.sf2\nBankOffset1=-1\n", "q.conf"); },
       "q.conf, SoundFonts/BankOffset1: bank offset '-1'"},
      {[] { ParseQsynthSettings("[SoundFonts]\nSoundFont1=/a.sf2\nBankOffset1=12x\n", "q.conf"); },
       "q.conf, SoundFonts/BankOffset1: bank offset '12x'"},
      {[] { ParseQsynthSettings("[Settings]\nMidiBankSelect=roland\n", "q.conf"); }, "q.conf, Settings/MidiBankSelect: unknown"},
      {[] { ParseQsynthSettings("[SoundFonts\n", "q.conf"); }, "q.conf, line 1: a group name"},
      {[] { ParseFluidSynthCommands({{"f.conf", "# fonts\nload\n"}}, {NoFile, {}, {}}); }, "f.conf, line 2: load without a SoundFont"},
      {[] { ParseFluidSynthCommands({{"f.conf", "load \"/open quote.sf2\n"}}, {NoFile, {}, {}}); }, "f.conf, line 1: a quote is not closed"},
      {[] { ParseFluidSynthCommands({{"f.conf", "set synth.midi-bank-select roland\n"}}, {NoFile, {}, {}}); }, "f.conf, line 1: unknown bank select"},
      {[] { ParseOmniMidiJson("{\"SoundFonts\": [ {\"path\": 7} ]}", "A.json", "OmniMIDI A"); }, "A.json, line 1: the path is not a string"},
      {[] { ParseOmniMidiJson("{\n\"SoundFonts\": [\n{\"path\": \"x\"", "A.json", "OmniMIDI A"); }, "A.json, line 3: '}' expected"},
      {[] { ParseOmniMidiJson("{}", "A.json", "OmniMIDI A"); }, "A.json: no \"SoundFonts\" list"},
      {[] { ParseOmniMidiJson(std::string(100000, '[') , "A.json", "OmniMIDI A"); }, "A.json, line 1: '{' expected"},
      {[] { ParseOmniMidiJson("{\"x\":" + std::string(100000, '['), "A.json", "OmniMIDI A"); }, "A.json, line 1: nested too deep"},
      {[] { ParseOmniMidiList("sf.start\nsf.path = /a.sf2\n", "A.omlist", "OmniMIDI A"); }, "A.omlist: the last entry has no sf.end"},
      {[] { ParseOmniMidiList("sf.path = /a.sf2\n", "A.omlist", "OmniMIDI A"); }, "A.omlist, line 1: a line outside"},
      {[] { ParseOmniMidiList("sf.start\nsf.desb = ten\nsf.end\n", "A.omlist", "OmniMIDI A"); }, "A.omlist, line 2: 'ten' is not"},
  };
  for (const auto& [read, message] : cases) {
    const std::string error = ErrorOf(read);
    // Only the start is compared, so a case pins the file, the place and the first words while the
    // rest of the message may change.
    EXPECT_TRUE(error.starts_with(message)) << error << "\nexpected: " << message;
  }
}

TEST(FluidSynthCommands, LoadUnloadAndModeAcrossFilesInOrder) {
  // Fonts are numbered in load order across both files: GM.sf2 is 1 and Gone.sf2 is 2, so "unload
  // 2" in the second file removes a font the first one loaded. The last number of a load is the
  // bank offset, 0 when left out; "3x" counts as 3, and the "\r" before a line end is not part of
  // the number.
  const SynthCard card = ParseFluidSynthCommands({
      {"/etc/fluidsynth.conf", "# system\nset synth.midi-bank-select mma\nload /sf2/GM.sf2\nload /sf2/Gone.sf2 1 5\n"},
      {"/home/me/.fluidsynth",
       "unload 2\n  load '/sf2/it''s here.sf2' 1 2\r\nload \"/sf2/a \\\"b\\\".sf2\" 0 3x\nload /sf2/with\\ space.sf2\n"
       "gain 0.5\nset synth.midi-bank-select xg\n"},
  }, {NoFile, {}, {}});
  // In single quotes a doubled quote closes and reopens the text, so "it''s" comes out as "its". A
  // backslash keeps a quote or a blank as part of the name.
  EXPECT_EQ(card.card, (TCardEntry{"FluidSynth", Banks{{0, "/sf2/GM.sf2"}, {2, "/sf2/its here.sf2"},
                                                       {3, "/sf2/a \"b\".sf2"}, {0, "/sf2/with space.sf2"}}}));
  // The later setting wins: xg from the second file replaces mma from the first. The gain line has
  // no effect on the card.
  EXPECT_EQ(card.bankSelect, BankSelectMode::Xg);
  EXPECT_EQ(card.winner, WinningFont::LastLoaded);
  EXPECT_EQ(card.origin.source, "/etc/fluidsynth.conf; /home/me/.fluidsynth");
  EXPECT_EQ(card.origin.files, (std::vector<std::string>{"/etc/fluidsynth.conf", "/home/me/.fluidsynth"}));
  EXPECT_EQ(ParseFluidSynthCommands({}, {NoFile, {}, {}}).bankSelect, BankSelectMode::Gs);  // FluidSynth's default
}

// "source" reads the named file where it stands, by the name as given; a
// file that is not there is passed over, as FluidSynth does.
TEST(FluidSynthCommands, SourceReadsTheNamedFileInPlace) {
  // A.sf2 is font 1 and B.sf2 font 2, so "unload 1" two files down removes A.sf2, which the
  // outermost file loaded. The numbering is therefore shared by nested files, and B, C and D
  // remain in that order.
  const std::map<std::string, std::string> files = {
      {"more.cfg", "load /sf2/B.sf2 1 4\nsource \"/cfg/deeper one.cfg\"\nset synth.midi-bank-select mma\n"},
      {"/cfg/deeper one.cfg", "unload 1\nload /sf2/C.sf2\n"}};
  // Records each name the parser asks for, which shows both the order of reading and that names
  // are passed on unchanged, the missing file's included.
  std::vector<std::string> asked;
  const ReadCommandFile read = [&](const std::string& path) -> std::optional<std::string> {
    asked.push_back(path);
    const auto found = files.find(path);
    return found == files.end() ? std::nullopt : std::optional(found->second);
  };
  const SynthCard card = ParseFluidSynthCommands(
      {{"/home/me/.fluidsynth", "load /sf2/A.sf2\nsource missing.cfg\nsource more.cfg\nload /sf2/D.sf2 1 2\n"}}, {read, {}, {}});
  EXPECT_EQ(asked, (std::vector<std::string>{"missing.cfg", "more.cfg", "/cfg/deeper one.cfg"}));
  EXPECT_EQ(card.card.banks, (Banks{{4, "/sf2/B.sf2"}, {0, "/sf2/C.sf2"}, {2, "/sf2/D.sf2"}}));
  // The mode is set after the nested source line, so it only arrives if reading goes on in the
  // outer file once the inner one is done.
  EXPECT_EQ(card.bankSelect, BankSelectMode::Mma);
  // Only files that were really read are listed, in the order they were opened; missing.cfg was
  // asked for but is left out.
  EXPECT_EQ(card.origin.files, (std::vector<std::string>{"/home/me/.fluidsynth", "more.cfg", "/cfg/deeper one.cfg"}));
}

// A file that sources itself, directly or round a loop, or under names that
// keep changing, ends with a message instead of reading on for ever.
TEST(FluidSynthCommands, SourceLoopsAndDepthEndWithAMessage) {
  // The files a.cfg and b.cfg source each other, which can be caught by name. Any other name gets
  // one more "./" at each step, so no name ever repeats and only the depth limit ends the chain.
  const ReadCommandFile loop = [](const std::string& path) -> std::optional<std::string> {
    if (path == "a.cfg") return "source b.cfg\n";
    if (path == "b.cfg") return "# back\nsource a.cfg\n";
    return "source ./" + path + "\n";  // the same file under a longer name each time
  };
  EXPECT_EQ(ErrorOf([&] { ParseFluidSynthCommands({{"a.cfg", "source b.cfg\n"}}, {loop, {}, {}}); }),
            "b.cfg, line 2: source a.cfg reads a file that is reading it");
  // The place given is the deepest file that was still read, and the name after "source" is the
  // next one, longer by one "./".
  EXPECT_EQ(ErrorOf([&] { ParseFluidSynthCommands({{"top.cfg", "source c.cfg\n"}}, {loop, {}, {}}); }),
            "././././././././././././././c.cfg, line 1: source ./././././././././././././././c.cfg nests more than 16 files deep");
  // Names only grow and never repeat, and the nesting stays below 16, so neither the loop check
  // nor the depth limit applies. Only a limit on the total number of files can stop this tree.
  const ReadCommandFile wide = [](const std::string& path) -> std::optional<std::string> {
    // Each file sources two new ones, eight deep: 510 files in all.
    return path.size() < 8 ? std::optional<std::string>("source " + path + "x\nsource " + path + "y\n") : std::nullopt;
  };
  const std::string error = ErrorOf([&] { ParseFluidSynthCommands({{"t", "source a\nsource b\n"}}, {wide, {}, {}}); });
  // Just the end is compared, which leaves open at which file the count runs out.
  EXPECT_TRUE(error.ends_with(": more than 64 command files read")) << error;
}

TEST(OmniMidiLists, EnabledEntriesOffsetsAndRemapsInBothFormats) {
  // GM.sf2 has destination bank -1, which becomes offset 0. Up.sf2 is a whole font moved to bank
  // 4. Piano names a single preset, so its entry gets offset 0 and a remap from bank 0, program 0
  // to bank 2, program 5. Off.sf2 is disabled and leaves no trace, not even an empty slot.
  const std::string json = R"({"Version": 2, "SoundFonts": [
      {"path": "C:\\SF2\\GM.sf2", "enabled": true, "sbank": -1, "spreset": -1, "dbank": -1, "dbanklsb": 0, "dpreset": -1, "xgdrums": false},
      {"path": "C:\\SF2\\Off.sf2", "enabled": false, "sbank": -1, "spreset": -1, "dbank": 3, "dpreset": -1},
      {"path": "C:\\SF2\\Piano \u00e9.sf2", "enabled": true, "sbank": 0, "spreset": 0, "dbank": 2, "dpreset": 5, "extra": {"a": [1, null]}},
      {"path": "C:\\SF2\\Up.sf2", "enabled": true, "sbank": -1, "spreset": -1, "dbank": 4, "dpreset": -1}
  ]})";
  // The same four entries in the older format, where keys may be missing: without sf.enabled an
  // entry counts as enabled, and without source or destination keys it means what -1 means in the
  // JSON. The third entry has Windows line ends, which must not become part of the path or the
  // numbers.
  const std::string list =
      "sf.start\nsf.path = C:\\SF2\\GM.sf2\nsf.enabled = 1\nsf.srcb = -1\nsf.srcp = -1\nsf.desb = -1\nsf.desblsb = 0\n"
      "sf.desp = -1\nsf.xgdrums = 0\nsf.end\n"
      "sf.start\nsf.path = C:\\SF2\\Off.sf2\nsf.enabled = 0\nsf.desb = 3\nsf.end\n"
      "sf.start\r\nsf.path = C:\\SF2\\Piano \xC3\xA9.sf2\r\nsf.srcb = 0\r\nsf.srcp = 0\r\nsf.desb = 2\r\nsf.desp = 5\r\nsf.end\r\n"
      "sf.start\nsf.path = C:\\SF2\\Up.sf2\nsf.desb = 4\nsf.end\n";
  for (const SynthCard& card : {ParseOmniMidiJson(json, "A.json", "OmniMIDI A"), ParseOmniMidiList(list, "A.omlist", "OmniMIDI A")}) {
    EXPECT_EQ(card.card, (TCardEntry{"OmniMIDI A", Banks{{0, "C:\\SF2\\GM.sf2"}, {0, "C:\\SF2\\Piano \xC3\xA9.sf2"},
                                                       {4, "C:\\SF2\\Up.sf2"}}}))
        << card.origin.source;
    EXPECT_EQ(card.winner, WinningFont::FirstListed);
    // Stops the test if a slot is missing, since the lines below index all three and read through
    // the pointer of the second.
    ASSERT_EQ(card.remaps.size(), 3u);
    // An entry that takes in a whole font needs no remap; its bank offset says it all.
    EXPECT_FALSE(card.remaps[0]);
    ASSERT_TRUE(card.remaps[1]);
    EXPECT_EQ(card.remaps[1]->fileBank, 0);
    EXPECT_EQ(card.remaps[1]->fileProgram, 0);
    EXPECT_EQ(card.remaps[1]->midiBank, 2);
    EXPECT_EQ(card.remaps[1]->midiProgram, 5);
    EXPECT_FALSE(card.remaps[2]);
  }
}

// BASSMIDI reaches an entry whose destination bank LSB is not 0 only by a
// controller 32 the definition never sends; OmniMIDI's FluidSynth engine
// loads every enabled entry whole, reads bank select as XG, and the last
// one loaded wins.
TEST(OmniMidiLists, EachEngineLoadsTheListItsOwnWay) {
  // The entries differ in just what the engines treat differently. BASSMIDI puts GM.sf2 at bank 2,
  // drops Lsb.sf2 for its LSB of 5 and keeps Moved.sf2 at offset 0. FluidSynth keeps all three at
  // offset 0, because it ignores the destinations.
  const std::string json = R"({"SoundFonts": [
      {"path": "/sf2/GM.sf2", "enabled": true, "sbank": -1, "spreset": -1, "dbank": 2, "dbanklsb": 0, "dpreset": -1},
      {"path": "/sf2/Lsb.sf2", "enabled": true, "sbank": -1, "spreset": -1, "dbank": 0, "dbanklsb": 5, "dpreset": -1},
      {"path": "/sf2/Moved.sf2", "enabled": true, "sbank": 0, "spreset": 3, "dbank": 1, "dpreset": 7},
      {"path": "/sf2/Off.sf2", "enabled": false}]})";
  const std::string list = "sf.start\nsf.path = /sf2/GM.sf2\nsf.desb = 2\nsf.end\n"
                           "sf.start\nsf.path = /sf2/Lsb.sf2\nsf.desblsb = 5\nsf.end\n"
                           "sf.start\nsf.path = /sf2/Moved.sf2\nsf.srcb = 0\nsf.srcp = 3\nsf.desb = 1\nsf.desp = 7\nsf.end\n"
                           "sf.start\nsf.path = /sf2/Off.sf2\nsf.enabled = 0\nsf.end\n";
  // Both formats must give the same cards for either engine, so the expectations run once for each
  // of them.
  for (const bool older : {false, true}) {
    auto parse = [&](OmniMidiEngine engine) {
      return older ? ParseOmniMidiList(list, "A.omlist", "OmniMIDI A", engine)
                   : ParseOmniMidiJson(json, "A.json", "OmniMIDI A", engine);
    };
    const SynthCard bass = parse(OmniMidiEngine::Bassmidi);
    EXPECT_EQ(bass.card.banks, (Banks{{2, "/sf2/GM.sf2"}, {0, "/sf2/Moved.sf2"}}));
    EXPECT_EQ(bass.winner, WinningFont::FirstListed);
    EXPECT_EQ(bass.bankSelect, BankSelectMode::Gs);
    const SynthCard fluid = parse(OmniMidiEngine::FluidSynth);
    EXPECT_EQ(fluid.card.banks, (Banks{{0, "/sf2/GM.sf2"}, {0, "/sf2/Lsb.sf2"}, {0, "/sf2/Moved.sf2"}}));
    ASSERT_EQ(fluid.remaps.size(), 3u);
    // The slots are still there, one for each bank, but empty: the preset move that Moved.sf2 asks
    // for does not apply to this engine.
    for (const std::optional<PresetRemap>& remap : fluid.remaps) EXPECT_FALSE(remap);
    EXPECT_EQ(fluid.winner, WinningFont::LastLoaded);
    EXPECT_EQ(fluid.bankSelect, BankSelectMode::Xg);
  }
}

TEST(OmniMidiLists, TheEngineComesFromTheDriversSettings) {
  // Renderer counts only directly inside the "OmniMIDI" object; the last case has the right key in
  // another object and stays with the default. Values the parser has no use for, such as the
  // nested SynthModules, are skipped.
  const std::pair<const char*, OmniMidiEngine> cases[] = {
      {R"({"OmniMIDI": {"Renderer": 1, "KDMAPIEnabled": true, "SynthModules": {"FluidSynth": {"x": [1]}}}})",
       OmniMidiEngine::FluidSynth},
      {R"({"OmniMIDI": {"Renderer": 0}})", OmniMidiEngine::Bassmidi},
      {R"({"OmniMIDI": {"Renderer": 2}})", OmniMidiEngine::Bassmidi},  // XSynth: taken for BASSMIDI
      {R"({"Other": {"Renderer": 1}})", OmniMidiEngine::Bassmidi},
  };
  for (const auto& [text, engine] : cases) EXPECT_EQ(ParseOmniMidiEngine(text, "settings.json"), engine) << text;
  // The outer brace is missing although Renderer could already be read: a damaged file gives an
  // error, not a half-read answer.
  EXPECT_EQ(ErrorOf([] { ParseOmniMidiEngine("{\"OmniMIDI\": {\"Renderer\": 1}", "settings.json"); }),
            "settings.json, line 1: '}' expected");
}

// A folder of settings files laid out as on a user's machine.
class SynthPlacesTest : public FolderTest {};

TEST_F(SynthPlacesTest, AMissingSourceIsNoErrorAndABadOneCostsOnlyItsOwnCards) {
  // Opening a FIFO to read waits until someone writes to it. Nobody does here, so a reader that
  // simply opened it would hang the test.
  const std::string fifo = (folder_ / "fifo").string();
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  fs::create_directories(folder_ / "folder.conf");
  const std::string huge = Write("huge.conf", "");
  // Grows the empty file to one byte over the limit without having to write its contents.
  fs::resize_file(huge, MaxSettingsFileSize + 1);
  SynthPlaces places;
  // Six places: the missing one is passed over silently, four give an error each, and the good one
  // at the end must still give its card. The errors are expected in the order of this list.
  places.qsynth = {(folder_ / "missing.conf").string(), fifo, (folder_ / "folder.conf").string(), huge,
                   Write("bad.conf", "[SoundFonts]\nSoundFont1=/a.sf2\nBankOffset1=x\n"),
                   Write("good.conf", "[SoundFonts]\nSoundFont1=/a.sf2\nBankOffset1=7\n")};
  // Detection leaves out the font /none.sf2, which is not on disk, so the one that should stay has
  // to exist. Its twelve bytes are a RIFF header of size 4 with the form type "sfbk"; the length
  // is spelled out because of the zero bytes.
  const std::string font = Write("b.sf2", std::string("RIFF\4\0\0\0sfbk", 12));
  places.fluidSynth = {(folder_ / "no-system.conf").string(), Write("user.conf", "load " + font + " 1 2\nload /none.sf2\n")};
  // Both formats are present, and the older list is broken. As all four expected errors belong to
  // Qsynth's files, the list must not be read once the JSON file has given a card.
  places.omniMidi = {Write("A.json", "{\"SoundFonts\": [ {\"path\": \"/c.sf2\"} ]}"), Write("A.omlist", "broken")};
  places.omniMidiSettings = Write("settings.json", R"({"OmniMIDI": {"Renderer": 1}})");

  const SynthSearch found = FindSynthCards(places);
  ASSERT_EQ(found.cards.size(), 3u);
  EXPECT_EQ(found.cards[0].card, (TCardEntry{"Qsynth: Qsynth1", Banks{{7, "/a.sf2"}}}));
  EXPECT_EQ(found.cards[1].card, (TCardEntry{"FluidSynth", Banks{{2, font}}}));
  EXPECT_EQ(found.cards[2].card, (TCardEntry{"OmniMIDI A", Banks{{0, "/c.sf2"}}}));
  EXPECT_EQ(found.cards[2].winner, WinningFont::LastLoaded);
  // The settings file belongs to the card's files as well, because its Renderer decided how the
  // list was loaded.
  EXPECT_EQ(found.cards[2].origin.files, (std::vector<std::string>{places.omniMidi[0], places.omniMidiSettings}));
  ASSERT_EQ(found.errors.size(), 4u);
  EXPECT_EQ(found.errors[0], "Can't read " + fifo + ": it is not a plain file that can be read");
  EXPECT_EQ(found.errors[1], "Can't read " + (folder_ / "folder.conf").string() + ": it is not a plain file that can be read");
  EXPECT_EQ(found.errors[2], "Can't read " + huge + ": it is larger than 4 MB, too large for a settings file");
  EXPECT_TRUE(found.errors[3].starts_with((folder_ / "bad.conf").string() + ", SoundFonts/BankOffset1")) << found.errors[3];
}

TEST_F(SynthPlacesTest, NamedFilesMustExist) {
  const std::string missing = (folder_ / "none").string();
  // A file the caller names has to be there, unlike the places detection tries, where a missing
  // file is passed over.
  for (const auto& read : {std::function<void()>([&] { QsynthFileCards(missing); }),
                           std::function<void()>([&] { FluidSynthFileCard(missing); }),
                           std::function<void()>([&] { OmniMidiFileCard(missing); })})
    EXPECT_EQ(ErrorOf(read), "Can't read " + missing + ": there is no such file");
  // The name has no .json or .omlist ending, yet the contents are read as the older format.
  EXPECT_EQ(OmniMidiFileCard(Write("list", "sf.start\nsf.path = /x.sf2\nsf.end\n")).card.banks, (Banks{{0, "/x.sf2"}}));
}

// FluidSynth reads the user's command file, or the system's when the user
// has none, never both.
TEST_F(SynthPlacesTest, FluidSynthReadsTheUsersFileOrElseTheSystems) {
  const std::string font = Write("a.sf2", std::string("RIFF\4\0\0\0sfbk", 12));
  // Both files load the same font and differ only in the offset, 1 for the system and 2 for the
  // user, so the offset tells which file was read.
  const std::string system = Write("system.conf", "load " + font + " 1 1\n");
  const std::string user = Write("user.conf", "load " + font + " 1 2\n");
  SynthPlaces places;
  // The order carries meaning: the system's file stands first and the user's last, and the last
  // one present is the one read.
  places.fluidSynth = {system, user};
  EXPECT_EQ(FindSynthCards(places).cards.at(0).card.banks, (Banks{{2, font}}));
  EXPECT_EQ(FindSynthCards(places).cards.at(0).origin.files, std::vector<std::string>{user});
  places.fluidSynth = {system, (folder_ / "none").string()};
  EXPECT_EQ(FindSynthCards(places).cards.at(0).card.banks, (Banks{{1, font}}));
}

// A link loop is no missing file: the named file and the one detection
// looks for give the system's reason.
TEST_F(SynthPlacesTest, ALinkLoopGivesTheSystemsReason) {
  const std::string loop = (folder_ / "loop").string();
  // A link may be made before its target exists, so the two can point at each other; following
  // either never ends, and the system gives up with ELOOP.
  fs::create_symlink(folder_ / "other", loop);
  fs::create_symlink(loop, folder_ / "other");
  // The wording comes from the C library, so the test does not depend on how a system phrases it.
  const std::string reason = "Can't read " + loop + ": " + std::strerror(ELOOP);
  for (const auto& read : {std::function<void()>([&] { QsynthFileCards(loop); }),
                           std::function<void()>([&] { FluidSynthFileCard(loop); }),
                           std::function<void()>([&] { OmniMidiFileCard(loop); })})
    EXPECT_EQ(ErrorOf(read), reason);
  SynthPlaces places;
  places.fluidSynth = {loop};
  // Detection passes over missing files, so this shows that a failed lookup of another kind is not
  // mistaken for a missing file.
  EXPECT_EQ(FindSynthCards(places).errors, std::vector<std::string>{reason});
}

// A socket cannot be opened at all; it is refused as a FIFO is, not with the
// reason the system gives for the open. A file of /proc is no stored file.
TEST_F(SynthPlacesTest, ASocketOrAViewOfTheSystemIsNoPlainFile) {
  const std::string socket = (folder_ / "socket").string();
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  // A socket's path has to fit a small fixed array. Being strictly shorter leaves room for the
  // closing zero, which copy() does not write; it comes from the zeroed address.
  ASSERT_LT(socket.size(), sizeof address.sun_path);
  socket.copy(address.sun_path, socket.size());
  const int listener = ::socket(AF_UNIX, SOCK_STREAM, 0);
  // Binding creates the socket file in the folder; nothing needs to listen on it for the test.
  ASSERT_EQ(::bind(listener, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
  EXPECT_EQ(ErrorOf([&] { QsynthFileCards(socket); }), "Can't read " + socket + ": it is not a plain file that can be read");
  ::close(listener);
  // Files in /proc report themselves as regular files, so a check of the file type alone would let
  // this one through.
  EXPECT_EQ(ErrorOf([] { QsynthFileCards("/proc/self/status"); }),
            "Can't read /proc/self/status: it is not a plain file that can be read");
}

// Names and values from a settings file reach the terminal escaped.
TEST(SynthSettings, MessagesShowInvisibleCharactersEscaped) {
  // Printed raw, the first sequence would clear the screen and the second set the window title.
  // Both the file's name and the value have to be escaped, as either can hold such bytes.
  EXPECT_EQ(ErrorOf([] { ParseFluidSynthCommands({{"f\x1B[2J.conf", "set synth.midi-bank-select \x1B]0;x\x07\n"}}, {NoFile, {}, {}}); }),
            "f\\x1B[2J.conf, line 1: unknown bank select mode '\\x1B]0;x\\x07'");
  // Here the file spells the escape character as the text "\x1b", which the INI decoding turns
  // into the real character; the message must escape the decoded value again.
  EXPECT_EQ(ErrorOf([] { ParseQsynthSettings("[SoundFonts]\nSoundFont1=/a.sf2\nBankOffset1=\"\\x1b[31m\"\n", "q\r.conf"); }),
            "q\\r.conf, SoundFonts/BankOffset1: bank offset '\\x1B[31m' is not a whole number from 0 to 16384");
  // The byte 9B is a control code in 8-bit terminals and is not valid UTF-8 on its own, so it is
  // shown as a hex escape too.
  EXPECT_EQ(ErrorOf([] { ParseOmniMidiList("sf.start\nsf.desb = \x1B[H\nsf.end\n", "A\x9B.omlist", "OmniMIDI A"); }),
            "A\\x9B.omlist, line 2: '\\x1B[H' is not a whole number");
}

TEST(SynthPlaces, LinuxPlacesFollowTheEnvironment) {
  // Stands in for the machine with a table of environment variables; a name not in the table reads
  // as unset. Everything else answers with nothing, so the places can come only from the
  // variables.
  class Env : public Machine {
   public:
    std::map<std::string, std::string> vars;
    std::unique_ptr<RegistryKey> LocalMachine() override { return nullptr; }
    std::unique_ptr<Library> OpenLibrary(const std::string&) override { return nullptr; }
    std::optional<std::string> Environment(const std::string& name) override {
      const auto found = vars.find(name);
      return found == vars.end() ? std::nullopt : std::optional<std::string>(found->second);
    }
    std::string SystemDirectory() override { return {}; }
    std::optional<std::string> FindFile(const std::string&) override { return std::nullopt; }
  } machine;
  // A relative XDG_CONFIG_HOME is ignored, and the folder falls back to .config below HOME.
  machine.vars = {{"HOME", "/home/me"}, {"XDG_CONFIG_HOME", "relative"}};
  SynthPlaces places = MachineSynthPlaces(machine);
  EXPECT_EQ(places.qsynth, std::vector<std::string>{"/home/me/.config/rncbc.org/Qsynth.conf"});
  EXPECT_EQ(places.fluidSynth, (std::vector<std::string>{"/etc/fluidsynth.conf", "/home/me/.fluidsynth"}));
  EXPECT_EQ(places.omniMidi, (std::vector<std::string>{"/home/me/.config/OmniMIDI/lists/OmniMIDI_A.json",
                                                        "/home/me/.config/OmniMIDI/lists/OmniMIDI_A.omlist"}));
  EXPECT_EQ(places.omniMidiSettings, "/home/me/.config/OmniMIDI/settings.json");
  EXPECT_FALSE(places.qsynthRegistry);  // Qsynth keeps an INI file here
  // Without HOME there is no place for the user's command file, so only the system's remains,
  // while the settings under XDG_CONFIG_HOME are still found.
  machine.vars = {{"XDG_CONFIG_HOME", "/xdg"}};
  places = MachineSynthPlaces(machine);
  EXPECT_EQ(places.qsynth, std::vector<std::string>{"/xdg/rncbc.org/Qsynth.conf"});
  EXPECT_EQ(places.fluidSynth, std::vector<std::string>{"/etc/fluidsynth.conf"});
  // A root of its own keeps every place, the system's included, under it.
  machine.vars = {{"HOME", "/home/me"}, {"XDG_CONFIG_HOME", "/xdg"}, {"BANKSCRIBER_SYNTH_ROOT", "/kept"}};
  places = MachineSynthPlaces(machine);
  // The root takes the place of HOME and also overrides XDG_CONFIG_HOME: nothing may come from
  // /xdg or /home/me.
  EXPECT_EQ(places.qsynth, std::vector<std::string>{"/kept/.config/rncbc.org/Qsynth.conf"});
  EXPECT_EQ(places.fluidSynth, (std::vector<std::string>{"/kept/etc/fluidsynth.conf", "/kept/.fluidsynth"}));
  EXPECT_EQ(places.omniMidi, (std::vector<std::string>{"/kept/.config/OmniMIDI/lists/OmniMIDI_A.json",
                                                        "/kept/.config/OmniMIDI/lists/OmniMIDI_A.omlist"}));
}

}  // namespace
