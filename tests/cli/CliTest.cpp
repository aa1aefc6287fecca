// bankscriber-cli as a script runs it: arguments, outputs, exit status.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include "cli/CommandLine.h"
#include "ins/ProgramVersion.h"
#include "tests/support/Slurp.h"

namespace fs = std::filesystem;

namespace {

// The expected texts below quote this file's own preset and kit names, such as "Piano 1
// (TimGM6mb)", so another General MIDI bank cannot take its place.
const std::string Gm = "/usr/share/sounds/sf2/TimGM6mb.sf2";
// A path where nothing exists reads as a file without cards, so detection finds none of the user's
// own.
const std::string NoOwnCards = "/nonexistent/bankscriber/cards.ini";

// The machine's own synthesizer settings and the user's own cards are kept
// out of every run unless a test names its own.
std::string SynthRoot() {
  // The lambda runs once, on the first call, and later calls return the same folder. The variables
  // it sets are inherited by the programs that Cli starts; a test overrides them by putting its
  // own assignments before the program's name.
  static const std::string root = [] {
    const std::string folder = (std::filesystem::temp_directory_path() /
                                ("bankscriber-cli-root-" + std::to_string(::getpid()))).string();
    std::filesystem::create_directories(folder);
    ::setenv("BANKSCRIBER_SYNTH_ROOT", folder.c_str(), 1);
    ::setenv("BANKSCRIBER_CARDS", NoOwnCards.c_str(), 1);
    return folder;
  }();
  return root;
}
// This runs SynthRoot while the file's globals are initialised, before the first test starts. It
// must stay below NoOwnCards: globals of one file are built in the order they are written, and
// SynthRoot reads that string.
const std::string KeptOut = SynthRoot();

// What one run left behind: its exit status and the full bytes of both outputs, so that tests can
// compare line ends exactly.
struct CliRun {
  // The exit status, or -1 when the shell itself was ended by a signal.
  int status;
  std::string out, err;
};

// One folder per test process, kept from test to test and not emptied here. Cli puts its two
// output files directly into it, so a test that counts files works in a folder of its own below
// it.
fs::path Scratch() {
  const fs::path folder = fs::temp_directory_path() / ("bankscriber-cli-" + std::to_string(::getpid()));
  fs::create_directories(folder);
  return folder;
}

// Runs the program with these arguments (quoted by the caller where needed),
// standard input from /dev/null, standard output to a scratch file unless
// output redirects it.
CliRun Cli(const std::string& arguments, const std::string& program = BANKSCRIBER_CLI, std::string output = "") {
  const fs::path out = Scratch() / "stdout", err = Scratch() / "stderr";
  // When the caller gives a redirection, the scratch file is not written by this run and the
  // returned out does not belong to it. Such callers read the file they named instead.
  if (output.empty()) output = ">" + out.string();
  // The program is pasted in as shell text, so a caller may put NAME=value, "timeout 20" or "cd
  // folder &&" before it. The redirections come last and so apply to the last command: in "ulimit
  // -f 4; program" they belong to the program.
  const std::string command = program + " " + arguments + " </dev/null " + output + " 2>" + err.string();
  // std::system waits for the shell to end, so both files are complete when they are read below.
  const int status = std::system(command.c_str());
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, Slurp(out), Slurp(err)};
}

TEST(CommandLine, ParsesCardsBanksAndOptions) {
  // A bank value is split at its first =, so "7=c:\b=c.sf2" is number 7 with path "c:\b=c.sf2".
  // The value -5=a.sf2 begins with a dash and must still be taken as the value of --bank.
  const CommandLine line = ParseCommandLine({"--mode", "multi", "--on-error", "abort", "--banks", "-o", "x.ins",
                                             "--card", "A", "--bank", "-5=a.sf2", "--bank", "7=c:\\b=c.sf2",
                                             "--card", "B"});
  EXPECT_EQ(line.mode, NoteNameMode::Multilayered);
  EXPECT_EQ(line.onError, Reply::Abort);
  EXPECT_EQ(line.output, OutputKind::Banks);
  EXPECT_EQ(line.outputFile, "x.ins");
  // The lines below index the vector, so a wrong count has to end the test here.
  ASSERT_EQ(line.cards.size(), 2u);
  // Each entry of cards is a variant, and std::get throws if it holds another kind, which fails
  // the test as well.
  const auto& first = std::get<TCardEntry>(line.cards[0]);
  EXPECT_EQ(first.banks[0].number, -5);
  EXPECT_EQ(first.banks[1].path, "c:\\b=c.sf2");
  EXPECT_TRUE(std::get<TCardEntry>(line.cards[1]).banks.empty());
}

TEST(CommandLine, KeepsTheCardsInTheOrderGiven) {
  // --detect stands between the two banks of A and does not close that card, so 2=b still goes to
  // A. The four entries keep their places because they decide the order of the cards in the
  // output.
  const CommandLine line = ParseCommandLine(
      {"--cards", "mine.ini", "--card", "A", "--bank", "1=a", "--detect", "--bank", "2=b", "--cards", "more.ini"});
  ASSERT_EQ(line.cards.size(), 4u);
  EXPECT_EQ(std::get<CardsFile>(line.cards[0]).path, "mine.ini");
  const auto& given = std::get<TCardEntry>(line.cards[1]);
  EXPECT_EQ(given.banks.size(), 2u) << "a bank goes to the card started last";
  EXPECT_TRUE(std::holds_alternative<DetectedCards>(line.cards[2]));
  EXPECT_EQ(std::get<CardsFile>(line.cards[3]).path, "more.ini");
}

TEST(CommandLine, TakesJoinedValuesAndEndsTheOptionsAtTwoDashes) {
  // In --bank=1=a=b.sf2 the first = ends the option's name, the second ends the number, and the
  // third belongs to the path "a=b.sf2".
  const CommandLine line = ParseCommandLine(
      {"--mode=auto", "--card=A", "--bank=1=a=b.sf2", "-ox.txt", "--on-error=skip", "--bank", "2=-", "--"});
  EXPECT_EQ(line.mode, NoteNameMode::AutoDrums);
  // The answer named skip on the command line is Reply::Yes in the program.
  EXPECT_EQ(line.onError, Reply::Yes);
  EXPECT_EQ(line.outputFile, "x.txt");
  const auto& card = std::get<TCardEntry>(line.cards.at(0));
  EXPECT_EQ(card.name, "A");
  ASSERT_EQ(card.banks.size(), 2u);
  EXPECT_EQ(card.banks[0].path, "a=b.sf2");
  // A dash stands for standard output as the value of -o; as a bank's path it is kept like other
  // text.
  EXPECT_EQ(card.banks[1].path, "-");
  // The last -o wins, and the dash leaves outputFile without a value even though x.ins was given
  // before it.
  EXPECT_FALSE(ParseCommandLine({"--card", "A", "-o", "x.ins", "-o", "-"}).outputFile) << "- is standard output";
  EXPECT_TRUE(ParseCommandLine({"--version"}).version);
  // Neither --version nor --help needs a card, and with --help even --format reaper without an
  // output file is accepted, which is refused otherwise.
  EXPECT_TRUE(ParseCommandLine({"--format", "reaper", "--help"}).help);
}

TEST(CommandLine, TheOutputFilesExtensionChoosesTheFormatUnlessOneIsAskedFor) {
  // Case does not matter in the extension, and only the last part of the path counts: my.midnam/x
  // gives ins. An extension that names no format, such as .txt, agrees with any --format, while a
  // contrary one needs --any-extension.
  const struct {
    std::vector<std::string> options;
    SaveType format;
  } cases[] = {
      {{"-o", "x.midnam"}, SaveType::Midnam},
      {{"-o", "X.REABANK"}, SaveType::Reaper},
      {{"-o", "x.ins"}, SaveType::Ins},
      {{"-o", "x.txt"}, SaveType::Ins},
      {{"-o", "x"}, SaveType::Ins},
      {{"-o", "my.midnam/x"}, SaveType::Ins},
      {{}, SaveType::Ins},
      {{"--format", "midnam"}, SaveType::Midnam},
      {{"--format", "reaper", "-o", "x.reabank"}, SaveType::Reaper},
      {{"--format", "reaper", "-o", "x.txt"}, SaveType::Reaper},
      {{"--format", "midnam", "--any-extension", "-o", "x.ins"}, SaveType::Midnam},
      {{"--banks", "-o", "list.ins"}, SaveType::Ins},
      {{"--raw", "--any-extension", "-o", "x.midnam"}, SaveType::Ins},
  };
  for (const auto& c : cases) {
    std::vector<std::string> arguments = c.options;
    // Each row gets a card, because a command line without one is refused before there is a format
    // to compare.
    arguments.insert(arguments.end(), {"--card", "A"});
    EXPECT_EQ(ParseCommandLine(arguments).format, c.format) << testing::PrintToString(c.options);
  }
}

TEST(CommandLine, RejectsWhatMakesNoSense) {
  // The message is the beginning of the expected text, so a row may leave out a long hint at its
  // end.
  struct Case {
    std::vector<std::string> arguments;
    std::string message;
  };
  // An empty joined value counts as given: --mode= is an unknown mode '' and does not take the
  // next word. After -- nothing is an option, and since no bare argument is accepted, --detect is
  // refused there.
  for (const Case& c : std::vector<Case>{
           {{"--bank", "0=a.sf2", "--card", "A"}, "--bank 0=a.sf2 comes before any --card"},
           {{"--card", "A", "--bank", "2147483648=a"}, "Bad bank number '2147483648'"},
           {{"--card", "A", "--bank", "12x=a"}, "Bad bank number '12x'"},
           {{"--card", "A", "--bank", "=a"}, "Bad bank number ''"},
           // Invisible characters are shown escaped.
           {{"--card", "A", "--bank", "\f0=a"}, "Bad bank number '\\f0'"},
           {{"--card", "A", "--bank", "1\xC2\xA0=a"}, "Bad bank number '1\\xC2\\xA0'"},
           {{"--card", ""}, "A card needs a name"},
           {{"--card", "A", "--bank", "5"}, "Bad bank '5': expected N=PATH"},
           {{"--card", "A", "--mode", "3"}, "Unknown mode '3'"},
           {{"--card", "A", "--on-error", "retry"}, "Unknown answer 'retry'"},
           {{"--card", "A", "--raw", "--banks"}, "--raw and --banks cannot go together"},
           {{"--card"}, "Missing value after --card"},
           {{"--cards"}, "Missing value after --cards"},
           {{"--detect", "--cards", "a.ini", "--bank", "1=x"}, "--bank 1=x comes before any --card"},
           {{"--card-file", "A"}, "Unknown option '--card-file'"},
           {{}, "No card given: use --detect, --cards FILE, --card NAME --bank N=PATH, or a synthesizer's file"},
           {{"--mode", "1", "--banks"}, "No card given"},
           {{"--card", "A", "--format", "xml"}, "Unknown format 'xml': use ins, midnam, reaper or muse"},
           {{"--card", "A", "--format", "midnam", "--raw"}, "--raw goes with the ins format only"},
           {{"--card", "A", "--banks", "--format", "reaper", "-o", "x"}, "--banks goes with the ins format only"},
           {{"--card", "A", "--format", "reaper"}, "--format reaper writes several files: name the bank file with -o FILE"},
           {{"--card", "A", "--format", "reaper", "-o", "-"}, "--format reaper writes several files"},
           {{"--card", "A", "--format", "ins", "-o", "x.midnam"},
            "x.midnam names a midnam file, but --format ins writes ins: rename it, or add --any-extension"},
           {{"--card", "A", "--format=midnam", "-o", "x.reabank"}, "x.reabank names a reaper file, but --format midnam"},
           {{"--card", "A", "--banks", "-o", "x.reabank"}, "x.reabank names a reaper file, but --banks writes ins"},
           {{"--card", "A", "--raw=yes"}, "Option --raw takes no value"},
           {{"--card", "A", "x.sf2"}, "Unexpected argument 'x.sf2': every card and file is given by an option"},
           {{"--card", "A", "-"}, "Unexpected argument '-'"},
           {{"--card", "A", "--", "--detect"}, "Unexpected argument '--detect' after --"},
           {{"--card=A", "--bank"}, "Missing value after --bank"},
           {{"--card=A", "-o", ""}, "-o needs a file name, or - for standard output"},
           {{"--card=", "x"}, "A card needs a name"},
           {{"--mode=", "--card", "A"}, "Unknown mode ''"},
       }) {
    try {
      ParseCommandLine(c.arguments);
      ADD_FAILURE() << "accepted: " << testing::PrintToString(c.arguments);
    } catch (const UsageError& error) {
      // Searching backwards from position 0 can match at position 0 alone, so a result of 0 means
      // that the message begins with the expected text.
      EXPECT_EQ(std::string(error.what()).rfind(c.message, 0), 0u) << error.what();
    }
  }
}

TEST(Cli, WritesThePreviewTextTheRawTextOrTheListing) {
  // The same card is written as preview and as raw text. The preview has \r\n at each line end
  // checked here, where the raw text keeps the bare \n of its opening lines, and it loses the raw
  // text's empty last line.
  const CliRun preview = Cli("--mode auto --card 'AWE [1]' --bank 0=" + Gm);
  ASSERT_EQ(preview.status, 0) << preview.err;
  EXPECT_TRUE(preview.out.starts_with(";--------------------------------------------------\r\n;\r\n"));
  EXPECT_TRUE(preview.out.ends_with("Key[0,48]=Orchestra (TimGM6mb)\r\n")) << "one trailing empty line dropped";
  // Three line ends in a row would be two empty lines together, which the preview does not
  // contain.
  EXPECT_EQ(preview.out.find("\r\n\r\n\r\n"), std::string::npos);

  const CliRun raw = Cli("--raw --mode auto --card 'AWE [1]' --bank 0=" + Gm);
  ASSERT_EQ(raw.status, 0);
  EXPECT_TRUE(raw.out.starts_with(";--------------------------------------------------\n;\n"));
  EXPECT_TRUE(raw.out.ends_with("Key[0,48]=Orchestra (TimGM6mb)\r\n\r\n"));

  const CliRun banks = Cli("--banks --card A --bank 7=" + Gm + " --card B");
  EXPECT_EQ(banks.status, 0);
  // The listing pads the number to three digits, so 7 shows as 007, and a card without banks still
  // gets its line.
  EXPECT_EQ(banks.out, "A\r\n  007 - " + Gm + "\r\nB\r\n");
}

// A bank file that cannot be opened says the system's reason, and what was
// answered in the user's place; an empty text exits with 1.
TEST(Cli, QuestionsGoToStandardErrorAndEmptyTextsExitWithOne) {
  // A folder given as a bank file: it exists, so the reason must be another than a missing file.
  const std::string folder = (Scratch() / "unopened").string();
  fs::create_directories(folder);
  // The status tells whether a text was written at all. A skipped bank still gives 0, because the
  // good bank beside it fills the text; an abort gives 1 and no text.
  const struct {
    std::string options, bank;
    int status;
    std::string err;
  } cases[] = {
      {"", "/nowhere/x.sf2", 0,
       "Can't open /nowhere/x.sf2: No such file or directory; skipped: there is no terminal to ask (--on-error answers)\n"},
      {"--on-error skip", folder, 0, "Can't open " + folder + ": It is a folder; skipped (--on-error skip)\n"},
      {"--on-error=abort", "/dev/null", 1,
       "Can't open /dev/null: It is not a regular file; aborted (--on-error abort)\n"
       "bankscriber-cli: Aborted: no instrument definition written\n"},
      {"", "/proc/self/maps", 0, "Can't open /proc/self/maps: It is a view of the system, not a file; skipped: "
                                 "there is no terminal to ask (--on-error answers)\n"},
  };
  for (const auto& c : cases) {
    // The bank under test is number 0 and a readable one is number 1. Cli reads standard input
    // from /dev/null, so with no --on-error the program has no terminal to ask and skips the bank.
    const CliRun run = Cli(c.options + " --card A --bank 0=" + c.bank + " --bank 1=" + Gm);
    EXPECT_EQ(run.status, c.status) << c.bank;
    EXPECT_EQ(run.err, "bankscriber-cli: " + c.err);
    // The output must be empty exactly when the run failed: no part of a text may reach standard
    // output before an abort.
    EXPECT_EQ(run.out.empty(), c.status != 0);
  }

  // The file opens well here, but bank 200 lies above 128, so no patch is named and the text stays
  // empty. That ends with 1, like an abort.
  const CliRun nothing = Cli("--card A --bank 200=" + Gm);
  EXPECT_EQ(nothing.status, 1);
  EXPECT_EQ(nothing.err, "bankscriber-cli: Nothing to define: no bank gave a patch\n"
                         "bankscriber-cli: No patch is named at a bank number above 128 or below 0: bank 200 of A\n");

  const CliRun usage = Cli("--bank 0=x");
  // Status 2 is for a command line that makes no sense, and 1 for a run that failed. A script can
  // tell them apart, and only the first adds the hint about --help.
  EXPECT_EQ(usage.status, 2);
  EXPECT_EQ(usage.err, "bankscriber-cli: --bank 0=x comes before any --card\nTry 'bankscriber-cli --help'.\n");
  EXPECT_EQ(usage.out, "");
}

TEST(Cli, OutputFileIsReplacedOnlyWhenTheWholeTextIsWritten) {
  const fs::path folder = Scratch() / "save";
  // The entry count at the end needs an empty start, and Scratch does not empty its folder.
  fs::remove_all(folder);
  fs::create_directories(folder);
  const fs::path target = folder / "Bankdump.ins";
  std::ofstream(target) << "old";

  // The only bank cannot be opened and the answer is abort, so there is no text to save.
  const CliRun aborted = Cli("--on-error abort -o " + target.string() + " --card A --bank 0=/nowhere");
  EXPECT_EQ(aborted.status, 1);
  EXPECT_EQ(Slurp(target), "old") << "an empty text replaces nothing";

  const CliRun saved = Cli("-o " + target.string() + " --card A --bank 0=" + Gm);
  EXPECT_EQ(saved.status, 0) << saved.err;
  // A saved file holds the same bytes as the preview on standard output.
  EXPECT_EQ(Slurp(target), Cli("--card A --bank 0=" + Gm).out);

  const fs::path blocked = folder / "taken.ins";
  fs::create_directory(blocked);
  // The target is a folder, so the text is complete and the failure comes from putting it in
  // place. Just the start of the message is compared; the system's reason follows it.
  const CliRun onFolder = Cli("-o " + blocked.string() + " --card A --bank 0=" + Gm);
  EXPECT_EQ(onFolder.status, 1);
  EXPECT_TRUE(onFolder.err.starts_with("bankscriber-cli: Can't save file " + blocked.string() + ": ")) << onFolder.err;

  const CliRun missing = Cli("-o " + (folder / "no" / "x.ins").string() + " --card A --bank 0=" + Gm);
  EXPECT_EQ(missing.status, 1);
  // The two entries are Bankdump.ins and taken.ins. The missing folder "no" has not been made
  // either: the program creates no folders for its output.
  EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 2)
      << "no temporary file is left behind";
}

// Counts the names directly in the folder. A link or a subfolder counts as one, and what lies
// inside a subfolder is not counted.
std::size_t Entries(const fs::path& folder) {
  return static_cast<std::size_t>(std::distance(fs::directory_iterator(folder), fs::directory_iterator()));
}

// Empties the folder before handing it out, so entry counts hold and links can be created again,
// which fails when the name exists. The tests in this process share Scratch, so each needs a name
// of its own.
fs::path FreshScratch(const std::string& name) {
  const fs::path folder = Scratch() / name;
  fs::remove_all(folder);
  fs::create_directories(folder);
  return folder;
}

TEST(Cli, NeverSavesOverABankFileItReads) {
  const fs::path folder = FreshScratch("over-bank");
  const fs::path bank = folder / "v.sf2";
  // The bank is a copy, so a save that went through by mistake would destroy a scratch file and
  // not the installed one.
  fs::copy_file(Gm, bank);
  // The link's target is relative and is resolved from the folder the link lies in.
  fs::create_symlink("v.sf2", folder / "link.sf2");
  // A hard link has no target path to follow, so comparing resolved names would not find this one;
  // the files themselves have to be compared.
  fs::create_hard_link(bank, folder / "second name.sf2");
  fs::create_directory(folder / "sub");
  const std::string bankBytes = Slurp(bank);

  // The same file by its own name, through a link, by a second name and by a
  // longer path; as a later bank of a second card, and with the listing too.
  for (const std::string& target : {bank.string(), (folder / "link.sf2").string(),
                                     "'" + (folder / "second name.sf2").string() + "'",
                                     (folder / "sub" / ".." / "v.sf2").string()}) {
    for (const std::string& options : {std::string(), std::string("--banks")}) {
      // The file at risk is the second card's bank, so a check that looked at the first card alone
      // would miss it.
      const CliRun run = Cli(options + " -o " + target + " --card A --bank 0=" + Gm + " --card B --bank 1=" +
                             bank.string());
      EXPECT_EQ(run.status, 1) << target;
      // The message ends with the bank's name as it was given to --bank, whichever of the four
      // names the output used.
      EXPECT_TRUE(run.err.ends_with(": It is the bank file " + bank.string() + ", which the text is built from\n"))
          << run.err;
    }
  }
  EXPECT_EQ(Slurp(bank), bankBytes);
  // The four are the bank, its link, its second name and sub. A temporary file left by a refused
  // save would make five.
  EXPECT_EQ(Entries(folder), 4u);
}

TEST(Cli, NeverSavesOverTheCardsFileTheRegistryFileOrTheSynthesizerSettingsItReads) {
  const fs::path folder = FreshScratch("over-inputs");
  const fs::path mine = folder / "mine.ini", registry = folder / "demo.reg", qsynth = folder / "Qsynth.conf";
  std::ofstream(mine) << "[Mine]\n0=" << Gm << "\n";
  fs::copy_file(std::string(BANKSCRIBER_SOURCE_DIR) + "/tests/data/demo.reg", registry);
  fs::copy_file(std::string(BANKSCRIBER_SOURCE_DIR) + "/tests/data/demo-qsynth.conf", qsynth);
  // The second name is used as an output below, to show that a cards file too is recognised by the
  // file itself and not by its path.
  fs::create_hard_link(mine, folder / "mine second.ini");
  const std::string mineBytes = Slurp(mine), registryBytes = Slurp(registry), qsynthBytes = Slurp(qsynth);
  // The assignment comes before the program in the shell command, so it holds for that one run and
  // the test process keeps its own environment.
  const std::string environment = "BANKSCRIBER_REGISTRY=" + registry.string() + " " + BANKSCRIBER_CLI;
  // Each row pairs the option that reads a file with an output onto that same file; the reason
  // says which kind of input it is. The --banks rows show that the listing is held back in the
  // same way as the definition text.
  const struct {
    std::string arguments, reason;
  } cases[] = {
      {"--cards " + mine.string() + " -o " + mine.string(), "cards file " + mine.string()},
      {"--banks --cards " + mine.string() + " -o '" + (folder / "mine second.ini").string() + "'",
       "cards file " + mine.string()},
      {"--detect --banks -o " + registry.string(), "registry file " + registry.string()},
      {"--cards " + mine.string() + " --detect -o " + registry.string(), "registry file " + registry.string()},
      {"--qsynth " + qsynth.string() + " -o " + qsynth.string(), "synthesizer settings file " + qsynth.string()},
      {"--banks --qsynth " + qsynth.string() + " -o " + qsynth.string(), "synthesizer settings file " + qsynth.string()},
  };
  for (const auto& c : cases) {
    const CliRun run = Cli(c.arguments, environment);
    EXPECT_EQ(run.status, 1) << c.arguments;
    EXPECT_TRUE(run.err.ends_with(": It is the " + c.reason + ", which the text is built from\n")) << run.err;
  }
  EXPECT_EQ(Slurp(mine), mineBytes);
  EXPECT_EQ(Slurp(registry), registryBytes);
  EXPECT_EQ(Slurp(qsynth), qsynthBytes);
  EXPECT_EQ(Entries(folder), 4u);
}

// Detection looks at settings files that give no card (only a setting, a
// sourced file with only a setting), that are reported as bad, or that
// only name an engine: each is still the user's file.
TEST(Cli, NeverSavesOverASettingsFileDetectionLookedAtThatGaveNoCard) {
  // The folder serves as the synthesizers' root, so the settings files lie at the places where
  // detection looks.
  const fs::path root = FreshScratch("settings-without-card");
  fs::create_directories(root / ".config/rncbc.org");
  fs::create_directories(root / ".config/OmniMIDI");
  // A registry file with nothing but its header gives no card and keeps the run from depending on
  // another registry.
  std::ofstream(root / "empty.reg") << "WINE REGISTRY Version 2\n";
  std::ofstream(root / ".fluidsynth") << "set synth.gain 0.5\nsource " << (root / "more.conf").string() << "\n";
  std::ofstream(root / "more.conf") << "set synth.gain 0.6\n";
  std::ofstream(root / ".config/rncbc.org/Qsynth.conf") << "[SoundFonts]\nSoundFont1=/x.sf2\nBankOffset1=zz\n";
  std::ofstream(root / ".config/OmniMIDI/settings.json") << "{\"OmniMIDI\": {\"Renderer\": 1}}\n";
  const std::string environment = "BANKSCRIBER_REGISTRY=" + (root / "empty.reg").string() +
                                  " BANKSCRIBER_SYNTH_ROOT=" + root.string() + " " + BANKSCRIBER_CLI;
  // more.conf is reached solely through the source line in .fluidsynth, so it is protected only if
  // detection remembers the files it followed as well as those it looked for.
  for (const std::string name : {".fluidsynth", "more.conf", ".config/rncbc.org/Qsynth.conf", ".config/OmniMIDI/settings.json"}) {
    const fs::path settings = root / name;
    const std::string before = Slurp(settings);
    // Card A gives a real text, so nothing but the choice of target can stop the save.
    const CliRun run = Cli("--detect --card A --bank 0=" + Gm + " -o " + settings.string(), environment);
    EXPECT_EQ(run.status, 1) << name;
    EXPECT_TRUE(run.err.ends_with(": It is the synthesizer settings file " + settings.string() +
                                  ", which the text is built from\n")) << run.err;
    EXPECT_TRUE(Slurp(settings) == before) << name;
  }
}

TEST(Cli, WritesEachFormatAndReapersNoteFilesBesideItsBankFile) {
  const fs::path folder = FreshScratch("formats");
  // The leading blank lets the string be appended directly to an option. With --mode auto kits are
  // looked for in other banks too, and the note files counted below depend on it.
  const std::string card = " --mode auto --card AWE --bank 0=" + Gm;
  const CliRun midnam = Cli("--format midnam" + card);
  EXPECT_EQ(midnam.status, 0) << midnam.err;
  EXPECT_TRUE(midnam.out.starts_with("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n")) << midnam.out.substr(0, 80);
  EXPECT_NE(midnam.out.find("<Patch Number=\"0\" Name=\"Piano 1 (TimGM6mb)\" ProgramChange=\"0\"/>"), std::string::npos);
  // ins is the default format, so asking for it changes nothing.
  EXPECT_EQ(Cli("--format ins" + card).out, Cli(card).out);

  const CliRun reaper = Cli("--format reaper -o " + (folder / "gm.reabank").string() + card);
  EXPECT_EQ(reaper.status, 0) << reaper.err;
  EXPECT_TRUE(Slurp(folder / "gm.reabank").find("\nBank 0 0 TimGM6mb/0\n0 Piano 1 (TimGM6mb)\n") != std::string::npos);
  // The note file's name comes from the output's name without its extension and the kit's name:
  // gm, then Standard (TimGM6mb). The line beginning with 36 shows that notes were written into
  // it.
  EXPECT_TRUE(Slurp(folder / "gm - Standard (TimGM6mb).txt").find("\n36 ") != std::string::npos);
  EXPECT_EQ(Entries(folder), 11u);  // the bank file and a note file per kit

  // A .idf output is MusE's format unless another is insisted on.
  const std::string idf = Cli("--format muse" + card).out;
  EXPECT_TRUE(idf.starts_with("<?xml version=\"1.0\"?>\n")) << idf.substr(0, 80);
  EXPECT_NE(idf.find("<Patch name=\"Piano 1 (TimGM6mb)\" hbank=\"0\" prog=\"0\"/>"), std::string::npos);
  // Both spellings choose MusE's format. On a file system that tells upper and lower case apart
  // they are two files.
  for (const char* name : {"gm.idf", "GM.IDF"}) {
    EXPECT_EQ(Cli("-o " + (folder / name).string() + card).status, 0);
    EXPECT_EQ(Slurp(folder / name), idf) << name;
  }
  // The .idf ending would conflict with --format ins, so --any-extension is needed. The comparison
  // below shows that the content is then the same as in a plain .ins file.
  EXPECT_EQ(Cli("--format ins --any-extension -o " + (folder / "ins.idf").string() + card).status, 0);
  EXPECT_EQ(Cli("-o " + (folder / "gm.ins").string() + card).status, 0);
  EXPECT_EQ(Slurp(folder / "ins.idf"), Slurp(folder / "gm.ins"));

  // Without --format the output's name chooses.
  const CliRun named = Cli("-o " + (folder / "qsynth.midnam").string() + card);
  EXPECT_EQ(named.status, 0) << named.err;
  EXPECT_EQ(Slurp(folder / "qsynth.midnam"), midnam.out);
  const CliRun mismatched = Cli("--format ins -o " + (folder / "other.midnam").string() + card);
  // The mismatch is found while the command line is parsed, hence status 2 and no file at all.
  EXPECT_EQ(mismatched.status, 2);
  EXPECT_FALSE(fs::exists(folder / "other.midnam"));
}

// REAPER's bank file without a note-name file beside it says why.
TEST(Cli, AReaperBankWithoutNoteNamesSaysWhereKitsAreFound) {
  const fs::path folder = FreshScratch("no-kits");
  // The string starts with the output, and .reabank alone is enough to choose the format, as the
  // second run shows by leaving out --format.
  const std::string card = " -o " + (folder / "rz.reabank").string() +
                           " --card A --bank 0=/usr/share/sounds/sf2/Red_Zeppelin_4_LV2.sf2";
  const CliRun drums = Cli("--format reaper" + card);
  // A bank file without note names is still a good result, so the hint goes to standard error and
  // the status stays 0.
  EXPECT_EQ(drums.status, 0);
  EXPECT_EQ(drums.err, "bankscriber-cli: No note names were written: the drum bank holds no drum kit; "
                       "--mode auto finds kits in other banks\n");
  EXPECT_EQ(Entries(folder), 1u);
  const CliRun automatic = Cli("--mode auto" + card);
  EXPECT_EQ(automatic.status, 0);
  EXPECT_EQ(automatic.err, "");
  // The second entry is the note file of the one kit that --mode auto found.
  EXPECT_EQ(Entries(folder), 2u);
  // The hint belongs to the REAPER format; the same bank written as midnam gives no message.
  EXPECT_EQ(Cli("--format midnam --card A --bank 0=/usr/share/sounds/sf2/Red_Zeppelin_4_LV2.sf2").err, "");
}

TEST(Cli, PrintsItsVersionAndHelpOnStandardOutput) {
  const CliRun version = Cli("--version");
  EXPECT_EQ(version.status, 0);
  // The version is a string literal that the compiler joins with its neighbours, so tests and
  // program must be built with the same definition.
  EXPECT_EQ(version.out, "bankscriber-cli " BANKSCRIBER_VERSION "\n");
  EXPECT_EQ(version.err, "");
  // No card is given, which would otherwise be refused; --help is answered first.
  const CliRun help = Cli("--mode auto --help");
  EXPECT_EQ(help.status, 0);
  EXPECT_EQ(help.out, Usage);
  EXPECT_TRUE(help.out.starts_with("Writes the patch and note names of cards and synthesizers as .ins, .midnam, "
                                   ".reabank or .idf files.\n\nUsage: bankscriber-cli "));
}

TEST(Cli, NeverSavesANoteFileOverABankFile) {
  const fs::path folder = FreshScratch("note-over-bank");
  // The bank bears exactly the name that the save will derive for the Standard kit from
  // gm.reabank.
  const fs::path bank = folder / "gm - Standard (TimGM6mb).txt";
  fs::copy_file(Gm, bank);
  const CliRun run = Cli("--format reaper -o " + (folder / "gm.reabank").string() + " --card A --bank 0=" + Gm +
                         " --bank 1='" + bank.string() + "'");
  // The name in conflict appears nowhere as an output on the command line. It is known only after
  // the kits have been read, hence a failed run (1) and not a usage error (2).
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.err, "bankscriber-cli: Can't save file " + bank.string() + ": It is the bank file " + bank.string() +
                         ", which the text is built from\n");
  EXPECT_EQ(Slurp(bank), Slurp(Gm));
  // The bank is still alone in its folder, so the conflict was found before gm.reabank or a note
  // file of another kit was written.
  EXPECT_EQ(Entries(folder), 1u);
}

// A REAPER save checks every name it derives before the first byte and puts
// the bank file in place last: whatever stops it, the old bank file is kept,
// and what was written is said. Nothing waits on a pipe, nothing is written
// through a link, and no note file takes the bank file's name.
TEST(Cli, AReaperSaveChecksEveryTargetFirstAndPutsTheBankFileLast) {
  const std::string card = " --card A --bank 0=" + Gm;
  // One of the note files the save will derive from out.reabank. The cases put their obstacle at
  // this name, which is not the first one written, so a save that checked as it went would leave
  // the Standard file behind.
  const std::string room = "out - Room (TimGM6mb).txt";
  // Each case sets its obstacle, runs the program and looks at the outcome. An expected status of
  // 0 or 1 also decides which of the common checks in the loop apply.
  const struct Case {
    // The name also ends the folder's name, and "size limit" has a blank in it, which is why the
    // loop quotes the folder in its cd.
    std::string name;
    // Called with the fresh folder after the old bank file is in place and before the entries are
    // counted, so the obstacle belongs to the count.
    std::function<void(const fs::path&)> prepare;
    std::string program;  // a shell's words before the program
    int status;
    std::string err;      // what standard error holds
    // Called last, after the common checks, so it may remove files without upsetting a count.
    std::function<void(const fs::path&)> check;
  } cases[] = {
      {"pipe", [&](const fs::path& f) { mkfifo((f / room).c_str(), 0644); }, "timeout 20 ", 1,
       "bankscriber-cli: Can't save file " + room + ": It is a pipe, a device or a socket, not a file\nbankscriber-cli: No file was written; ",
       [&](const fs::path& f) { EXPECT_TRUE(fs::is_fifo(f / room)); }},
      {"folder", [&](const fs::path& f) { fs::create_directory(f / room); }, "", 1,
       "bankscriber-cli: Can't save file " + room + ": Is a directory\nbankscriber-cli: No file was written; ",
       [&](const fs::path& f) { EXPECT_TRUE(fs::is_directory(f / room)); }},
      {"read-only", [&](const fs::path& f) { std::ofstream(f / room) << "mine"; fs::permissions(f / room, fs::perms::owner_read); },
       "", 1, "bankscriber-cli: Can't save file " + room + ": Permission denied\nbankscriber-cli: No file was written; ",
       [&](const fs::path& f) { EXPECT_EQ(Slurp(f / room), "mine"); }},
      {"size limit", [](const fs::path&) {}, "ulimit -f 4; ", 1,
       "bankscriber-cli: Can't save file out.reabank: File too large\nbankscriber-cli: Written before the save stopped: "
       "out - Standard (TimGM6mb).txt, "
       "out - Room (TimGM6mb).txt, out - Power (TimGM6mb).txt and 5 more; ",
       [&](const fs::path& f) { EXPECT_NE(Slurp(f / room).find("\n36 "), std::string::npos); }},
      {"link", [&](const fs::path& f) {
         // The victim lies outside the folder and is reachable by two ways: second.txt is the same
         // file under another name, and the kit's name is a symbolic link to it. A save that
         // opened the existing name and wrote into it would change both.
         std::ofstream(f.parent_path() / "victim.txt") << "victim";
         fs::create_hard_link(f.parent_path() / "victim.txt", f / "second.txt");
         fs::create_symlink("../victim.txt", f / room);
       }, "", 0, "",
       [&](const fs::path& f) {
         EXPECT_EQ(Slurp(f.parent_path() / "victim.txt"), "victim");
         EXPECT_EQ(Slurp(f / "second.txt"), "victim");
         // symlink_status does not follow a link, so this proves that the link itself was replaced
         // by a regular file.
         EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(f / room)));
         fs::remove(f / "second.txt");
       }},
  };
  for (const Case& c : cases) {
    const fs::path folder = FreshScratch("reaper-" + c.name);
    // The old bank file is the measure of the whole test: after a failure it must be unchanged,
    // after a success replaced.
    std::ofstream(folder / "out.reabank") << "old bank";
    c.prepare(folder);
    const std::size_t before = Entries(folder);
    // The program runs inside the folder so that the output can be named without a path and the
    // messages hold short names. The case's own words come after the cd and before the program.
    const CliRun run = Cli("--format reaper -o out.reabank" + card, "cd '" + folder.string() + "' && " + c.program + BANKSCRIBER_CLI);
    EXPECT_EQ(run.status, c.status) << c.name << ": " << run.err;
    EXPECT_EQ(run.err.substr(0, c.err.size()), c.err) << c.name;
    if (c.status != 0) {
      EXPECT_EQ(Slurp(folder / "out.reabank"), "old bank") << c.name;
      EXPECT_TRUE(run.err.ends_with("out.reabank is as it was\n")) << run.err;
      // Under the size limit the eight note files are written before the bank file fails, so
      // entries are added. In the other failures the check of the names stops the save before the
      // first file.
      if (c.name != "size limit") {
        EXPECT_EQ(Entries(folder), before) << c.name << ": nothing added";
      }
    } else {
      EXPECT_TRUE(Slurp(folder / "out.reabank").starts_with("// REAPER bank file")) << c.name;
    }
    // Holds for successes and failures alike, and also where the count above is not compared.
    for (const auto& entry : fs::directory_iterator(folder))
      EXPECT_FALSE(entry.path().filename().string().ends_with(".tmp")) << c.name << ": " << entry.path();
    c.check(folder);
  }
}

// The bank file's name is taken before the note files are named; a target
// that is no file gets the bank text and no note file beside it.
TEST(Cli, ANoteFileNeverTakesTheBankFilesNameNorGoesBesideADevice) {
  const fs::path folder = FreshScratch("reaper-names");
  const std::string card = " --card A --bank 0=" + Gm;
  // The bank file ends in .txt like the note files, and its stem is a hundred characters long.
  const fs::path bank = folder / (std::string(100, 'a') + ".txt");
  CliRun run = Cli("--format reaper -o " + bank.string() + card);
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_TRUE(Slurp(bank).starts_with("// REAPER bank file")) << Slurp(bank).substr(0, 40);
  // The bank file and eight note files make nine. A note file that had taken the bank file's name
  // would leave eight and fail the check on the first line as well.
  EXPECT_EQ(Entries(folder), 9u);

  const fs::path device = FreshScratch("reaper-device") / "null.reabank";
  // The name ends in .reabank but leads to a device. A save that replaced the name, as it does
  // with a link to a plain file, would turn the device's name into a file.
  fs::create_symlink("/dev/null", device);
  run = Cli("--format reaper -o " + device.string() + card);
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.err, "bankscriber-cli: " + device.string() + " is no file: no note-name file is written beside it\n");
  // The one entry is the link itself.
  EXPECT_EQ(Entries(device.parent_path()), 1u);
}

TEST(Cli, OutputNamedAsItsOwnStandardOutputAppendsToIt) {
  const fs::path folder = FreshScratch("own-output");
  const fs::path log = folder / "log.txt";
  // The reference text comes from an ordinary run, and it is compared whole after the line already
  // in the log.
  const std::string text = Cli("--card A --bank 0=" + Gm).out;
  // Three names for the process's standard output, and the log file's own path, which is the same
  // file because the shell has opened it there.
  for (const std::string& name : std::vector<std::string>{"/dev/stdout", "/dev/fd/1", "/proc/self/fd/1", log.string()}) {
    // Writes the log anew for each name, so the runs do not add up.
    std::ofstream(log) << "kept\n";
    const CliRun run = Cli("-o " + name + " --card A --bank 0=" + Gm, BANKSCRIBER_CLI, ">>" + log.string());
    EXPECT_EQ(run.status, 0) << name << run.err;
    // Opening the log to truncate it would lose the first line, and renaming a new file over it
    // would lose it too, so both lines must be there in this order.
    EXPECT_EQ(Slurp(log), "kept\n" + text) << name;
  }
  EXPECT_EQ(Entries(folder), 1u);
}

TEST(Cli, OutputThatCannotBeWrittenIsReported) {
  const std::string bank = " --card A --bank 0=" + Gm;
  // The shell's >&- closes standard output before the program starts, and /dev/full refuses each
  // write as a full disk does. The wording depends on the option: without -o it is the output that
  // fails, with -o a file, even when that file is standard output.
  const struct {
    std::string options, output, error;
  } cases[] = {
      {"", ">&-", "bankscriber-cli: Can't write the output: Bad file descriptor\n"},
      {"", ">/dev/full", "bankscriber-cli: Can't write the output: No space left on device\n"},
      {"-o /dev/stdout", ">/dev/full", "bankscriber-cli: Can't save file /dev/stdout: No space left on device\n"},
      {"-o /dev/full", "", "bankscriber-cli: Can't save file /dev/full: No space left on device\n"},
  };
  for (const auto& c : cases) {
    // An empty redirection in a row falls back to the scratch file in Cli.
    const CliRun run = Cli(c.options + bank, BANKSCRIBER_CLI, c.output);
    EXPECT_EQ(run.status, 1) << c.options << " " << c.output;
    EXPECT_EQ(run.err, c.error);
  }
}

// In a child whose file size limit is small and whose file size signal does
// what it does by default: end the process.
TEST(Cli, AFileSizeLimitFailsTheSaveAndLeavesNoTemporaryFile) {
  const fs::path folder = FreshScratch("size-limit");
  const fs::path target = folder / "Bankdump.ins", err = Scratch() / "size-limit.err";
  std::ofstream(target) << "old";
  // A child is used so that the size limit and the signal setting do not reach the test process,
  // which goes on writing files.
  const pid_t child = fork();
  if (child == 0) {
    std::signal(SIGXFSZ, SIG_DFL);
    // The limit is 4096 bytes for a single file. The definition text is longer than that, while
    // the one line on standard error stays far below.
    const rlimit small{4096, RLIM_INFINITY};
    setrlimit(RLIMIT_FSIZE, &small);
    const int errors = ::open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    // From here on the error text goes to the file. Redirections survive execl, as do the limit
    // and a signal's default action.
    dup2(errors, STDERR_FILENO);
    // No shell is involved, so arguments are passed as they are and need no quotes. The list must
    // end with a null pointer.
    execl(BANKSCRIBER_CLI, BANKSCRIBER_CLI, "-o", target.c_str(), "--card", "A", "--bank", ("0=" + Gm).c_str(),
          nullptr);
    // Reached only when execl has failed. _exit is used because a normal exit would run the exit
    // handlers and flush the buffers copied from the test process.
    _exit(127);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  // Past the limit the system sends SIGXFSZ, which by default ends the process. A normal exit
  // therefore shows that the program deals with the signal itself and gets an error from the write
  // instead.
  ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
  EXPECT_EQ(WEXITSTATUS(status), 1);
  EXPECT_EQ(Slurp(err), "bankscriber-cli: Can't save file " + target.string() + ": File too large\n");
  EXPECT_EQ(Slurp(target), "old");
  EXPECT_EQ(Entries(folder), 1u);
}

// The program copied into a folder, with what should lie beside it.
std::string ProgramIn(const std::string& name, const std::string& libraryFolder) {
  // A folder is kept between calls with the same name, and a library once copied stays in it. Each
  // name must therefore go with one choice of library: "alone" is used throughout with none.
  const fs::path folder = Scratch() / name;
  fs::create_directories(folder);
  fs::copy_file(BANKSCRIBER_CLI, folder / "bankscriber-cli", fs::copy_options::overwrite_existing);
  // An empty folder name means that the program is to lie there without a library.
  if (!libraryFolder.empty())
    fs::copy_file(fs::path(libraryFolder) / "libaweman32.so", folder / "libaweman32.so",
                  fs::copy_options::overwrite_existing);
  // The path goes into a shell command unquoted, so the name must not hold blanks.
  return (folder / "bankscriber-cli").string();
}

TEST(Cli, DetectsTheCardsOfTheRegistryThroughTheEmulatedLibrary) {
  const fs::path sfbank = Scratch() / "sound" / "SFBANK";
  fs::create_directories(sfbank);
  // Scratch is not emptied, and creating a link fails when the name exists.
  fs::remove(sfbank / "SYNTHGM.SF2");
  fs::create_symlink(Gm, sfbank / "SYNTHGM.SF2");
  // The string ends in a blank, so the program's path can follow directly. SOUND points to the
  // folder whose SFBANK was filled above, and both cards' bank 0 must come out as the file there.
  const std::string environment = "BANKSCRIBER_REGISTRY=" + std::string(BANKSCRIBER_SOURCE_DIR) +
                                  "/tests/data/demo.reg SOUND=" + (Scratch() / "sound").string() + " ";

  const CliRun banks = Cli("--detect --banks", environment + BANKSCRIBER_CLI);
  ASSERT_EQ(banks.status, 0) << banks.err;
  const std::string synth = (sfbank / "SYNTHGM.SF2").string();
  EXPECT_TRUE(banks.out.starts_with("AWE64 Gold\r\n  000 - " + synth + "\r\n  001 - ")) << banks.out;
  // The \r\n before AWE32 makes sure that the name begins a line and is not found inside another
  // one.
  EXPECT_NE(banks.out.find("\r\nAWE32\r\n  000 - " + synth + "\r\n  127 - "), std::string::npos) << banks.out;

  const CliRun text = Cli("--detect --mode auto", environment + BANKSCRIBER_CLI);
  EXPECT_EQ(text.status, 0) << text.err;
  EXPECT_NE(text.out.find("\r\n[AWE64 Gold / 10]\r\n"), std::string::npos);
}

TEST(Cli, CardsFilesAndDetectionCombineInTheOrderGiven) {
  const fs::path folder = Scratch() / "cards";
  fs::create_directories(folder);
  const fs::path mine = folder / "mine.ini";
  // The file is opened in binary so that the byte order mark and the \r\n reach the disk as
  // written here.
  std::ofstream(mine, std::ios::binary) << "\xEF\xBB\xBF; mine\r\n[My SoundFonts]\r\n0=" << Gm << "\r\n[Empty]\r\n";
  const std::string environment = "BANKSCRIBER_REGISTRY=" + std::string(BANKSCRIBER_SOURCE_DIR) + "/tests/data/demo.reg ";

  // The file's two cards come out between A and B, where --cards stands. b.sf2 is only listed:
  // --banks opens no bank file.
  const CliRun banks = Cli("--banks --card A --cards " + mine.string() + " --card B --bank 5=b.sf2");
  ASSERT_EQ(banks.status, 0) << banks.err;
  EXPECT_EQ(banks.out, "A\r\nMy SoundFonts\r\n  000 - " + Gm + "\r\nEmpty\r\nB\r\n  005 - b.sf2\r\n");

  const CliRun detected = Cli("--banks --cards " + mine.string() + " --detect", environment + BANKSCRIBER_CLI);
  ASSERT_EQ(detected.status, 0) << detected.err;
  EXPECT_TRUE(detected.out.starts_with("My SoundFonts\r\n  000 - " + Gm + "\r\nEmpty\r\nAWE64 Gold\r\n"))
      << detected.out;

  // No card found is no failure while the file gives cards.
  const CliRun alone = Cli("--banks --detect --cards " + mine.string(), ProgramIn("alone", ""));
  EXPECT_EQ(alone.status, 0);
  EXPECT_EQ(alone.out, "My SoundFonts\r\n  000 - " + Gm + "\r\nEmpty\r\n");

  const CliRun built = Cli("--cards " + mine.string());
  EXPECT_EQ(built.status, 0);
  // The text does not show where a card came from: the file gives the same bytes as the same two
  // cards spelled out as options.
  EXPECT_EQ(built.out, Cli("--card 'My SoundFonts' --bank 0=" + Gm + " --card Empty").out);

  const fs::path malformed = folder / "malformed.ini";
  std::ofstream(malformed) << "[A]\n0=" << Gm << "\n1 " << Gm << "\n";
  const CliRun bad = Cli("--banks --cards " + malformed.string());
  EXPECT_EQ(bad.status, 1);
  EXPECT_EQ(bad.out, "");
  EXPECT_EQ(bad.err, "bankscriber-cli: " + malformed.string() + ", line 3: expected [card name], N=path or a ; comment\n");

  // A file named by --cards has to exist. This differs from ReadUserCardsFile, which takes a
  // missing file as one without cards.
  const CliRun missing = Cli("--banks --cards " + (folder / "none.ini").string());
  EXPECT_EQ(missing.status, 1);
  EXPECT_EQ(missing.err, "bankscriber-cli: Can't read " + (folder / "none.ini").string() + ": there is no such file\n");

  // Any other reason a file cannot be looked at is the system's.
  fs::remove(folder / "loop.ini");
  // The link points to itself, so looking it up ends with ELOOP. The second row uses mine.ini as
  // if it were a folder, which gives ENOTDIR.
  fs::create_symlink("loop.ini", folder / "loop.ini");
  const struct {
    fs::path file;
    int error;
  } unreadable[] = {{folder / "loop.ini", ELOOP}, {mine / "cards.ini", ENOTDIR}};
  for (const auto& c : unreadable) {
    const CliRun run = Cli("--banks --cards " + c.file.string());
    EXPECT_EQ(run.status, 1);
    // The expected reason is taken from strerror, so the test follows the wording of the system it
    // runs on.
    EXPECT_EQ(run.err, "bankscriber-cli: Can't read " + c.file.string() + ": " + std::strerror(c.error) + "\n");
  }
}

// A detection that fails says why, once, and not that there is no card.
TEST(Cli, AFailedDetectionGivesOnlyItsOwnMessage) {
  const fs::path bad = Scratch() / "bad.reg", fifo = Scratch() / "fifo.reg";
  // The value's name should be B and a number. In "Bx" the part after the B is x, which is what
  // the message quotes.
  std::ofstream(bad) << "REGEDIT4\n[HKEY_LOCAL_MACHINE\\SOFTWARE\\Bankscriber\\AWEMAN32\\0]\n"
                        "\"DeviceName\"=\"AWE64\"\n\"RegKey\"=\"Card\"\n"
                        "[HKEY_LOCAL_MACHINE\\Card\\Settings\\UserBank]\n\"Bx\"=\"/x.sf2\"\n";
  fs::remove(fifo);
  // mkfifo fails when the name exists, hence the removal before it.
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  const std::pair<fs::path, std::string> cases[] = {
      {bad, "bankscriber-cli: Registry key 'HKEY_LOCAL_MACHINE\\Card\\Settings\\UserBank', value 'Bx': "
            "'x' is not a valid integer value\n"},
      {fifo, "bankscriber-cli: Can't read registry file '" + fifo.string() + "': not a regular file\n"},
  };
  for (const auto& [registry, message] : cases) {
    // A FIFO must not hang the program: give up after a while.
    const CliRun run =
        Cli("--detect", "BANKSCRIBER_REGISTRY=" + registry.string() + " timeout 20 " + BANKSCRIBER_CLI);
    // If timeout has to end the program it returns 124, so a program that hangs on the FIFO fails
    // here and does not block the tests.
    EXPECT_EQ(run.status, 1) << registry;
    // The whole of standard error is compared, so a second message about finding no card would
    // fail the test.
    EXPECT_EQ(run.err, message);
  }
}

// Nothing found says what was looked for and where, and the ways on.
TEST(Cli, DetectionThatFindsNothingSaysWhereItLooked) {
  const std::string root = SynthRoot();
  // The places are built from the root that SynthRoot has set, in which no settings file is laid
  // down. They are shared by both runs below, which differ only in what is said about the card
  // software.
  const std::string places = "  Qsynth: " + root + "/.config/rncbc.org/Qsynth.conf\n"
                             "  FluidSynth: " + root + "/etc/fluidsynth.conf, " + root + "/.fluidsynth\n"
                             "  OmniMIDI: " + root + "/.config/OmniMIDI/lists/OmniMIDI_A.json, " + root +
                             "/.config/OmniMIDI/lists/OmniMIDI_A.omlist\n"
                             "  Your own cards: " + NoOwnCards + "\n"
                             "Add bank files in the window (drop .sf2, .sbk or .sf3 files on it, or right-click: Add bank\n"
                             "files...), or name them here: --card NAME --bank N=PATH\n";
  const std::string program = ProgramIn("alone", "");
  const CliRun noLibrary = Cli("--detect", program);
  EXPECT_EQ(noLibrary.status, 1);
  // Without a library the message names both places tried: the program's own folder first, then
  // the library path.
  EXPECT_EQ(noLibrary.err, "bankscriber-cli: Nothing that plays SoundFonts was found. Looked for:\n"
                           "  AWE32 or AWE64 cards: no card software, " + fs::path(program).parent_path().string() +
                           "/libaweman32.so or libaweman32.so on the library path\n" + places);

  const CliRun noEntry = Cli("--detect", ProgramIn("noentry", NO_ENTRY_LIBRARY_FOLDER));
  EXPECT_EQ(noEntry.status, 1);
  // Here the library is there and answers, but knows no card. That is reported differently from a
  // missing library, since the two need different remedies.
  EXPECT_EQ(noEntry.err, "bankscriber-cli: Nothing that plays SoundFonts was found. Looked for:\n"
                         "  AWE32 or AWE64 cards: the card software knows none\n" + places);
}

// --detect lists what the window's Banks lists, in its order: the AWE cards,
// the synthesizers, the user's own cards; no card software beside them is no
// error.
TEST(Cli, DetectListsTheCardsTheSynthesizersAndTheUsersOwnCards) {
  const fs::path root = FreshScratch("synth-root");
  fs::create_directories(root / ".config" / "rncbc.org");
  // The root is laid out as a home folder would be, so detection finds the settings without an
  // option naming them.
  fs::copy_file(std::string(BANKSCRIBER_SOURCE_DIR) + "/tests/data/demo-qsynth.conf", root / ".config/rncbc.org/Qsynth.conf");
  const fs::path mine = root / "mine.ini";
  std::ofstream(mine) << "[Mine]\n0=" << Gm << "\n";
  // Both variables replace, for these runs, the values that SynthRoot put into the environment.
  const std::string environment = "BANKSCRIBER_SYNTH_ROOT=" + root.string() + " BANKSCRIBER_CARDS=" + mine.string() + " ";
  const std::string qsynth = "Qsynth: Qsynth1\r\n  000 - /usr/share/sounds/sf2/FluidR3_GM.sf2\r\n";
  const std::string own = "Mine\r\n  000 - " + Gm + "\r\n";

  // The program lies without a library here. Missing card software is reported only when nothing
  // else is found, so standard error must stay empty.
  const CliRun alone = Cli("--detect --banks", environment + ProgramIn("alone", ""));
  EXPECT_EQ(alone.status, 0);
  EXPECT_EQ(alone.err, "");
  EXPECT_TRUE(alone.out.starts_with(qsynth)) << alone.out;
  EXPECT_TRUE(alone.out.ends_with("\r\n" + own)) << alone.out;

  const CliRun cards = Cli("--detect --banks", environment + "BANKSCRIBER_REGISTRY=" + BANKSCRIBER_SOURCE_DIR +
                                                   "/tests/data/demo.reg " + BANKSCRIBER_CLI);
  EXPECT_EQ(cards.status, 0) << cards.err;
  EXPECT_TRUE(cards.out.starts_with("AWE64 Gold\r\n")) << cards.out;
  EXPECT_NE(cards.out.find("\r\nAWE32\r\n"), std::string::npos);
  // Together with the checks on the start and the end this fixes the order of all three sources:
  // the AWE cards, then Qsynth, then the user's own.
  EXPECT_LT(cards.out.find("\r\nAWE32\r\n"), cards.out.find("\r\n" + qsynth));
  EXPECT_TRUE(cards.out.ends_with("\r\n" + own)) << cards.out;

  // The user's cards file is an input no output may replace.
  const CliRun over = Cli("--detect -o " + mine.string(), environment + ProgramIn("alone", ""));
  // No option names the cards file in this run; detection alone reads it, and that is enough to
  // protect it.
  EXPECT_EQ(over.status, 1);
  EXPECT_TRUE(over.err.ends_with(": It is the cards file " + mine.string() + ", which the text is built from\n"))
      << over.err;

  // A cards file that cannot be read leaves only the user's cards out.
  std::ofstream(mine) << "nonsense\n";
  const CliRun bad = Cli("--detect --banks", environment + ProgramIn("alone", ""));
  // Here an unreadable cards file is a warning, since detection still has other cards to list. The
  // same mistake in a file given with --cards ends the run with 1.
  EXPECT_EQ(bad.status, 0);
  EXPECT_TRUE(bad.out.starts_with(qsynth));
  EXPECT_EQ(bad.err, "bankscriber-cli: " + mine.string() +
                         ", line 1: expected [card name], N=path or a ; comment; your own cards are left out\n");
}

// As installed: the program in bin/, the emulated library in its private
// folder, which is looked in after the program's own folder.
TEST(Cli, FindsTheEmulatedLibraryInItsPrivateFolderAfterItsOwnFolder) {
  const std::string registry = "BANKSCRIBER_REGISTRY=" + std::string(BANKSCRIBER_SOURCE_DIR) + "/tests/data/demo.reg ";
  // Both runs have the working library in the private folder. They differ in whether another one,
  // which knows no card, lies beside the program.
  for (const bool noEntryBeside : {false, true}) {
    const std::string program = ProgramIn(noEntryBeside ? "installed-beside/bin" : "installed/bin",
                                          noEntryBeside ? NO_ENTRY_LIBRARY_FOLDER : "");
    // The private folder is given relative to the one that holds the program, so the copy works
    // wherever the tree is put.
    const fs::path privateFolder = fs::path(program).parent_path() / PRIVATE_LIBRARY_FOLDER;
    fs::create_directories(privateFolder);
    fs::copy_file(fs::path(EMULATED_LIBRARY_FOLDER) / "libaweman32.so", privateFolder / "libaweman32.so",
                  fs::copy_options::overwrite_existing);
    const CliRun run = Cli("--detect --banks", registry + program);
    if (noEntryBeside) {
      // The library beside the program is found first and settles the matter: although it knows no
      // card, the one in the private folder is not tried after it.
      EXPECT_EQ(run.status, 1);
      EXPECT_TRUE(run.err.starts_with("bankscriber-cli: Nothing that plays SoundFonts was found.")) << run.err;
    } else {
      EXPECT_EQ(run.status, 0) << run.err;
      EXPECT_TRUE(run.out.starts_with("AWE64 Gold\r\n")) << run.out;
    }
  }
}

}  // namespace

namespace {

// A bank that two files of one card define is one warning line on standard
// error, and one section in the text with the programs of both.
TEST(Cli, CollidingBanksAreWarnedAboutOnStandardError) {
  const std::string sf2 = "/usr/share/sounds/sf2/";
  // Both the file given at 1 and the file given at 10 have something to put into bank 10 of this
  // card, which is the collision the test needs.
  const std::string card = "--card 'AWE64 Gold' --bank 0=" + Gm + " --bank 1=" + sf2 + "FluidR3_GM.sf2 --bank 10=" + sf2 +
                           "Red_Zeppelin_4_LV2.sf2";
  const CliRun text = Cli(card);
  EXPECT_EQ(text.status, 0);
  // The warning lists for each file the programs it contributes: 125 from one and 0 from the
  // other. No program is defined twice, yet the shared bank is still worth a warning, and the
  // status stays 0.
  EXPECT_EQ(text.err, "bankscriber-cli: Warning: AWE64 Gold, bank 010 comes from " + sf2 + "FluidR3_GM.sf2 (programs 125) and " + sf2 +
                          "Red_Zeppelin_4_LV2.sf2 (programs 0)\n");
  // One section holds the programs of both files, sorted by number and not by the order of the
  // files: 0 comes from the file given last.
  EXPECT_NE(text.out.find("[AWE64 Gold/010]\r\n0=Red_Zeppelin_4pc (Red_Zeppelin_4_LV2)\r\n125=Burst Noise (FluidR3_GM)\r\n\r\n"),
            std::string::npos);
  EXPECT_NE(text.out.find("Patch[10]=AWE64 Gold/010\r\n"), std::string::npos);
  // The second search starts one character after the first match, so finding nothing means that
  // the line stands there once.
  EXPECT_EQ(text.out.find("Patch[10]=", text.out.find("Patch[10]=") + 1), std::string::npos);
  EXPECT_EQ(Cli(card + " --banks").err, "");  // the listing reads no bank file
}

// The demo's Qsynth settings: the synthesizer's card names only the preset
// Qsynth plays at each bank and program.
TEST(Cli, AQsynthFileNamedOnTheCommandLineIsOneCardPerEngine) {
  const std::string conf = std::string(BANKSCRIBER_SOURCE_DIR) + "/tests/data/demo-qsynth.conf";
  const CliRun banks = Cli("--banks --qsynth " + conf);
  ASSERT_EQ(banks.status, 0) << banks.err;
  // Two files share bank 8. The listing shows both, in the order of the settings, while the text
  // below has to settle which of them each program comes from.
  EXPECT_EQ(banks.out, "Qsynth: Qsynth1\r\n  000 - /usr/share/sounds/sf2/FluidR3_GM.sf2\r\n"
                       "  008 - /usr/share/sounds/sf2/TimGM6mb.sf2\r\n  008 - /usr/share/sounds/sf2/Red_Zeppelin_4_LV2.sf2\r\n");
  const CliRun text = Cli("--qsynth " + conf);
  ASSERT_EQ(text.status, 0) << text.err;
  EXPECT_NE(text.out.find("\r\nPatch[8]=Qsynth: Qsynth1/008\r\n"), std::string::npos);
  // Program 0 comes from the file listed later, and program 1 from TimGM6mb, which shows through
  // where the later file has nothing. So the files are merged program by program, and one does not
  // replace the other's whole bank.
  EXPECT_NE(text.out.find("\r\n[Qsynth: Qsynth1/008]\r\n0=Red_Zeppelin_4pc (Red_Zeppelin_4_LV2)\r\n1=Piano 2 (TimGM6mb)\r\n"),
            std::string::npos);
  // FluidR3_GM, loaded at bank 0, must not appear as the source of bank 8.
  EXPECT_EQ(text.out.find("Patch[8]=FluidR3_GM/8"), std::string::npos);

  // A settings file named on the command line has to exist, as with --cards; during detection a
  // missing one is simply a place where nothing was found.
  const CliRun missing = Cli("--fluidsynth /nonexistent/fluidsynth.conf");
  EXPECT_EQ(missing.status, 1);
  EXPECT_EQ(missing.err, "bankscriber-cli: Can't read /nonexistent/fluidsynth.conf: there is no such file\n");
}

}  // namespace
