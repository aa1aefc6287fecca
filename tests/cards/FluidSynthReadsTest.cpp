// FluidSynth itself judges how its command files are read: each file is
// read by FluidSynth's own fluid_source() into a synthesizer without an audio
// driver, and the SoundFonts it then holds, in load order with their bank
// offsets, must be the card's banks.

#include <fcntl.h>
#include <fluidsynth.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <regex>

#include "cards/SynthDetection.h"
#include "platform/SettingsFile.h"
#include "tests/support/CardEntries.h"
#include "tests/support/FolderTest.h"
#include "tests/support/Sf2Writer.h"

namespace fs = std::filesystem;

namespace {

using Banks = std::vector<TBankEntry>;

// The SoundFonts FluidSynth holds after reading the file, oldest first.
Banks FluidSynthReads(const std::string& file, const std::string& home) {
  // The old value is copied into a string because the pointer from getenv may no longer hold it
  // once setenv has run.
  const std::optional<std::string> ownHome = std::getenv("HOME") ? std::optional<std::string>(std::getenv("HOME")) : std::nullopt;
  ::setenv("HOME", home.c_str(), 1);
  // A null function turns logging off for its level, so the loads that fail on purpose leave no
  // noise in the test output.
  for (const int level : {FLUID_PANIC, FLUID_ERR, FLUID_WARN, FLUID_INFO, FLUID_DBG})
    fluid_set_log_function(level, nullptr, nullptr);
  fluid_settings_t* settings = new_fluid_settings();
  fluid_synth_t* synth = new_fluid_synth(settings);
  fluid_cmd_handler_t* handler = new_fluid_cmd_handler2(settings, synth, nullptr, nullptr);
  // The shell answers each command on standard output.
  std::fflush(stdout);
  // Standard output is saved as a second descriptor and put back after the commands have run. The
  // flush before it matters: text still buffered would otherwise end up in /dev/null.
  const int out = ::dup(STDOUT_FILENO);
  const int null = ::open("/dev/null", O_WRONLY);
  ::dup2(null, STDOUT_FILENO);
  fluid_source(handler, file.c_str());
  ::dup2(out, STDOUT_FILENO);
  ::close(out);
  ::close(null);
  Banks banks;
  // FluidSynth keeps its SoundFonts as a stack with the newest at index 0, so counting down gives
  // them in load order.
  for (int i = fluid_synth_sfcount(synth) - 1; i >= 0; --i) {
    fluid_sfont_t* font = fluid_synth_get_sfont(synth, i);
    banks.push_back({fluid_synth_get_bank_offset(synth, fluid_sfont_get_id(font)), fluid_sfont_get_name(font)});
  }
  // The fonts and their names belong to the synthesizer, so the list is filled before this point.
  // The handler goes before the synthesizer it works on, and the settings go last because the
  // synthesizer was built from them.
  delete_fluid_cmd_handler(handler);
  delete_fluid_synth(synth);
  delete_fluid_settings(settings);
  if (ownHome) ::setenv("HOME", ownHome->c_str(), 1);
  else ::unsetenv("HOME");
  return banks;
}

class FluidSynthReadsTest : public FolderTest {
 protected:
  void SetUp() override {
    FolderTest::SetUp();
    fs::create_directories(folder_ / "home");
    Sf2Writer writer;
    // The smallest chain that makes a playable font: a preset at bank 0, program 0 uses the
    // instrument, which uses the sample. Each Add call returns the number that the next level
    // refers to.
    const int sample = writer.AddSample("S");
    const int instrument = writer.AddInstrument("I", {{SampleId(static_cast<std::uint16_t>(sample))}});
    writer.AddPreset("P", 0, 0, {{Instrument(static_cast<std::uint16_t>(instrument))}});
    const std::vector<std::uint8_t> bytes = writer.Bytes();
    for (const char* name : {"font.sf2", "home/x.sf2"})
      std::ofstream(folder_ / name, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    std::ofstream(folder_ / "bad.sf2") << "no SoundFont\n";
  }
};

TEST_F(FluidSynthReadsTest, TheCardHoldsWhatFluidSynthLoads) {
  struct Case {
    const char* what;
    std::string text;  // {font} and {bad} stand for those files
  };
  // The two comments lie on either side of the limit: 1 + 1021 = 1022 characters, and one more
  // makes 1023. The load after the shorter one still counts, the load after the longer one does
  // not.
  const std::string comment1022 = "#" + std::string(1021, 'x'), comment1023 = comment1022 + "x";
  // In the case of failed loads, the fonts with offsets 1 and 2 get numbers 1 and 2; after unload
  // 1 the next load gets 3, and unload 3 removes it, which leaves offset 2 alone. Had the failures
  // taken numbers, other fonts would go. For atoi, where long has 64 bits and int 32, 4294967297
  // is 2^32 + 1 and is cut to 1.
  const std::vector<Case> cases = {
      {"~/ stands for the home folder", "load ~/x.sf2 1 3\nload ~x.sf2\n"},
      {"a failed load takes no number",
       "load /missing.sf2\nload {bad}\nload {font} 1 1\nload {font} 1 2\nunload 1\nload {font} 1 3\nunload 3\n"},
      {"the offset only with all three words",
       "load {font} 1 7 extra\nload {font} 1 8 # comment\nload {font} 1\nload {font} 1 9\t#x\nload {font} 1 10#x\n"},
      {"numbers as atoi reads them",
       "load {font} 0 4294967297\nload {font} 0 99999999999999999999\nload {font} 0 -99999999999999999999\n"
       "load {font} 0 +12\nload {font} 0 ' 13'\nload {font} 0 -7x\nload {font} 0 2147483648\n"},
      {"unload takes only a number",
       "load {font} 1 1\nload {font} 1 2\nload {font} 1 3\nload {font} 1 4\nload {font} 1 5\n"
       "unload 1.9\nunload +2\nunload 3x\nunload ''\nunload\n"},
      {"CR alone ends no line", "load {font} 1 1\rload {font} 1 2\rload {font} 1 3\r"},
      {"CR before LF, even inside a word, and the last line without LF",
       "load {font} 1 1\r\nload {font-cr} 1 2\r\nload {font} 1 3"},
      {"a line of 1023 bytes ends the file",
       "load {font} 1 1\n" + comment1022 + "\nload {font} 1 2\n" + comment1023 + "\nload {font} 1 3\n"},
      {"comments", "  # load {font} 1 1\n#load {font} 1 2\nload {font} 1 3 #4\nload '{font}' 1 5\n"},
  };
  const std::string font = (folder_ / "font.sf2").string();
  for (const Case& c : cases) {
    std::string text = std::regex_replace(c.text, std::regex("\\{font\\}"), font);
    // A CR is put behind the leading slash, inside the path word; substr(1) drops the slash that
    // the replacement already supplies.
    text = std::regex_replace(text, std::regex("\\{font-cr\\}"), "/\r" + font.substr(1));
    text = std::regex_replace(text, std::regex("\\{bad\\}"), (folder_ / "bad.sf2").string());
    const std::string file = (folder_ / "commands.cfg").string();
    std::ofstream(file, std::ios::binary) << text;
    const std::string home = (folder_ / "home").string();
    // The parser is handed the text and the home folder, while FluidSynth opens the file and reads
    // HOME. Both must be given the same two things, or the comparison means nothing.
    const SynthCard card = ParseFluidSynthCommands({{file, text}}, {ReadSettingsFile, FluidSynthLoads, home});
    const Banks loaded = FluidSynthReads(file, home);
    // Two empty lists would be equal too, so a case in which nothing loads must not pass.
    EXPECT_FALSE(loaded.empty()) << c.what;
    EXPECT_EQ(card.card.banks, loaded) << c.what;
  }
}

// A line that FluidSynth cannot split into words runs no command there: the
// file is refused with a message rather than read otherwise.
TEST(FluidSynthCommands, ALineFluidSynthCannotSplitIsRefused) {
  for (const char* line : {"load \"/open quote.sf2\n", "load /a.sf2 1 2\\\n", "load '/a.sf2\n"}) {
    // The message stays empty if nothing is thrown, and the comparison below then fails.
    std::string error;
    try {
      ParseFluidSynthCommands({{"f.cfg", line}}, {[](const std::string&) { return std::nullopt; }, {}, {}});
    } catch (const SynthSettingsError& e) {
      error = e.what();
    }
    EXPECT_EQ(error, "f.cfg, line 1: a quote is not closed, or the line ends in a backslash") << line;
  }
}

}  // namespace
