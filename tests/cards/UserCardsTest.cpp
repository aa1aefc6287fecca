// The user's cards file: its text read and written, and the file on disk.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>
#ifdef _WIN32
#include <windows.h>
#endif

#include <filesystem>
#include <fstream>
#include <utility>
#include <vector>

#include "cards/UserCards.h"
#include "tests/support/CardEntries.h"
#include "tests/support/ScratchFolder.h"
#include "tests/support/Slurp.h"

namespace fs = std::filesystem;
using namespace std::string_literals;

namespace {

using Cards = std::vector<TCardEntry>;

// Each file test asks for a folder name of its own (write, folder, read, held), so that none finds
// files another test has left.
fs::path Scratch(const std::string& name) { return FreshFolder("bankscriber-cards", name); }

// The whole result is compared as a vector, so the order of cards and of banks inside a card
// counts as much as their values.
TEST(UserCardsFormat, ReadsWhatAPersonWrites) {
  struct Case {
    const char* what;
    std::string text;
    Cards cards;
  };
  // A ; or # opens a comment only at the start of a line, and the first = ends the number:
  // "1=C:\a=b;c.sf2" gives number 1 and path "C:\a=b;c.sf2". A name runs to the last bracket, so
  // "[SB AWE32 [620]] " gives "SB AWE32 [620]". Numbers are decimal even with a leading zero: 0128
  // is 128.
  const std::vector<Case> cases = {
      {"empty", "", {}},
      {"comments and blank lines", "; Bankscriber\n# mine\n\n  \t\n   ; indented\n", {}},
      {"the example", "; Bankscriber cards\n[My SoundFonts]\n0=/home/me/sf2/FluidR3_GM.sf2\n1=/home/me/sf2/Drums.sf2\n",
       {{"My SoundFonts", {{0, "/home/me/sf2/FluidR3_GM.sf2"}, {1, "/home/me/sf2/Drums.sf2"}}}}},
      {"Windows line ends and a byte order mark", "\xEF\xBB\xBF[A]\r\n0=C:\\sf2\\gm.sf2\r\n\r\n[B]\r\n",
       {{"A", {{0, "C:\\sf2\\gm.sf2"}}}, {"B", {}}}},
      {"old Mac line ends, no final line end", "[A]\r5=x.sf2\r6=y.sf2", {{"A", {{5, "x.sf2"}, {6, "y.sf2"}}}}},
      {"paths with = and ;", "[A]\n1=C:\\a=b;c.sf2\n2=/x;y\n", {{"A", {{1, "C:\\a=b;c.sf2"}, {2, "/x;y"}}}}},
      {"blanks around the number, trailing blanks of a path kept", "[A]\n  7 \t= /p q.sf2 \n",
       {{"A", {{7, "/p q.sf2 "}}}}},
      {"repeated numbers and paths stay, in order", "[A]\n0=a\n0=b\n0=a\n", {{"A", {{0, "a"}, {0, "b"}, {0, "a"}}}}},
      {"the full range of numbers", "[A]\n-2147483648=a\n2147483647=b\n-0=c\n0128=d\n",
       {{"A", {{INT32_MIN, "a"}, {INT32_MAX, "b"}, {0, "c"}, {128, "d"}}}}},
      {"names keep brackets, blanks and UTF-8", "[SB AWE32 [620]] \n[ Günter's ]\n",
       {{"SB AWE32 [620]", {}}, {" Günter's ", {}}}},
      {"repeated card names are two cards", "[A]\n1=x\n[A]\n2=y\n", {{"A", {{1, "x"}}}, {"A", {{2, "y"}}}}},
      {"bytes that are no UTF-8 are kept", "[A]\n0=/sf2/M\xFCller.sf2\n", {{"A", {{0, "/sf2/M\xFCller.sf2"}}}}},
  };
  // A wrong result is reported under its case's name and the loop goes on. A text the parser
  // refuses throws out of the loop instead, and the cases after it do not run.
  for (const Case& c : cases) EXPECT_EQ(ParseUserCards(c.text, "cards.ini"), c.cards) << c.what;
}

TEST(UserCardsFormat, AMalformedLineIsNamedWithItsFileAndNumber) {
  std::string tooMany = "[A]\n";
  for (int j = 0; j < 257; ++j) tooMany += std::to_string(j) + "=b\n";
  // The message is what follows the file name, and may be just its beginning: several cases stop
  // before the hint about the range.
  const struct {
    // Cases that hold a NUL need the s suffix. Without it the string would be built from a plain
    // char pointer and end at the first \0, and the parser would never see the rest.
    std::string text;
    std::string message;
  } cases[] = {
      {"0=/a.sf2\n", "line 1: a bank file before any [card name]"},
      {"[A]\n/home/me/a.sf2\n", "line 2: expected [card name], N=path or a ; comment"},
      {"[A]\r\n\r\nname = value ; x\r\n", "line 3: Bad bank number 'name': expected a whole number from -2147483648 to 2147483647"},
      {"[A]\n2147483648=a\n", "line 2: Bad bank number '2147483648'"},
      {"[A]\n0x10=a\n", "line 2: Bad bank number '0x10'"},
      {"[A]\n+5=a\n", "line 2: Bad bank number '+5'"},
      {"[A]\n=a\n", "line 2: Bad bank number ''"},
      {"[A]\n\f0=a\n", "line 2: Bad bank number '\\f0'"},
      {"[A]\n0\x7F\\=a\n", "line 2: Bad bank number '0\\x7F\\\\'"},
      {"[A]\n5=\n", "line 2: no bank file after 5="},
      {"[A]\n5=  \t\n", "line 2: no bank file after 5="},
      {"[My card\n", "line 1: a card name in brackets ends with ]"},
      {"[A] ; mine\n", "line 1: a card name in brackets ends with ]"},
      {"[\n", "line 1: a card name in brackets ends with ]"},
      {"[]\n", "line 1: the card has no name between [ and ]"},
      {"[A]\n1=a\0b\n"s, "line 2: a NUL character; this is no text file"},
      {"\xFF\xFE[\0A\0]\0"s, "line 1: UTF-16 text; save the file as UTF-8"},
      {"\xFE\xFF\0[\0A\0]"s, "line 1: UTF-16 text; save the file as UTF-8"},
      {tooMany, "line 258: a card holds at most 256 banks"},
  };
  for (const auto& c : cases) {
    try {
      // The result is dropped, because returning at all is the failure. The catch takes
      // UserCardsError alone; another exception type ends the test.
      ParseUserCards(c.text, "/home/me/cards.ini");
      ADD_FAILURE() << "accepted: " << c.text;
    } catch (const UserCardsError& error) {
      EXPECT_TRUE(std::string(error.what()).starts_with("/home/me/cards.ini, " + c.message)) << error.what();
    }
  }
}

// The file's name reaches the terminal with its control characters escaped.
TEST(UserCardsFormat, TheFileNameShowsEscaped) {
  try {
    // The literal is split after \x07 because a hex escape takes in each hex digit that follows,
    // and the c and a of "cards" are hex digits.
    ParseUserCards("[A\n", "/tmp/\x1B]0;owned\x07" "cards.ini");
    ADD_FAILURE() << "accepted";
  } catch (const UserCardsError& error) {
    // The full text is compared here. The bytes 1B and 07 show as four visible characters each,
    // while the printable ] and ; stay as they are.
    EXPECT_STREQ(error.what(), "/tmp/\\x1B]0;owned\\x07cards.ini, line 1: a card name in brackets ends with ]");
  }
}

TEST(UserCardsFormat, WhatIsWrittenReadsBackTheSame) {
  // The values are ones that a careless writer or reader would change: = and ; inside a path, a
  // name that would be a comment without its bracket, a path ending in a blank, one beginning with
  // #, and both ends of the number range.
  const Cards cards = {{"My SoundFonts", {{0, "/usr/share/sounds/sf2/FluidR3_GM.sf2"}, {-5, "C:\\a=b;c.sf2"}}},
                       {"SB [620]", {}},
                       {"; not a comment", {{2147483647, "/x "}, {INT32_MIN, "#y"}}}};
  const std::string text = UserCardsText(cards);
  // An empty line stands before each heading, and a path follows its = directly and unquoted,
  // which is how the blank at the end of "/x " survives.
  EXPECT_EQ(text,
            SystemLineEnds("; Bankscriber's own cards: [card name], then N=path for each bank file at bank number N\n"
                           "\n[My SoundFonts]\n0=/usr/share/sounds/sf2/FluidR3_GM.sf2\n-5=C:\\a=b;c.sf2\n"
                           "\n[SB [620]]\n"
                           "\n[; not a comment]\n2147483647=/x \n-2147483648=#y\n"));
  // The second argument just names the file in error messages, so a text from memory can go under
  // any name.
  EXPECT_EQ(ParseUserCards(text, "x"), cards);
  // As a Windows editor would save it.
  std::string windows;
  // "0=/x\n" becomes "0=/x\r\n" here, and the added \r must not end up in the path.
  for (char c : text) windows += c == '\n' ? std::string("\r\n") : std::string(1, c);
  EXPECT_EQ(ParseUserCards("\xEF\xBB\xBF" + windows, "x"), cards);
}

// The two Why functions return the reason as text, and an empty text means the value can be kept.
TEST(UserCardsFormat, NamesAndPathsTheFileCannotHoldAreRefused) {
  EXPECT_EQ(WhyNameCannotBeKept(""), "A card needs a name");
  EXPECT_EQ(WhyNameCannotBeKept("a\nb"), "A card name cannot hold a line break");
  EXPECT_EQ(WhyPathCannotBeKept("/a\rb.sf2"), "A bank file's path cannot hold a line break");
  // Blanks after the = are dropped in reading ("7 = /p" gives "/p"), so a path that begins with
  // one would not read back the same.
  EXPECT_EQ(WhyPathCannotBeKept(" a.sf2"), "A bank file's path cannot begin with a blank");
  EXPECT_EQ(WhyPathCannotBeKept("/ok [1]; x=y.sf2"), "");
  // UserCardsText throws where the Why functions return a reason. Written out, "/a\nb" would
  // become two lines, the second of which is neither a heading nor N=path.
  EXPECT_THROW(UserCardsText({{"A", {{0, "/a\nb"}}}}), std::invalid_argument);
  EXPECT_THROW(UserCardsText({{"", {}}}), std::invalid_argument);
}

TEST(UserCardsFile, AMissingFileHoldsNoCardsAndWritingMakesItsFolders) {
  const fs::path folder = Scratch("write");
  const fs::path file = folder / "config" / "bankscriber" / "cards.ini";
  EXPECT_TRUE(ReadUserCardsFile(file.string()).empty());
  // An empty path reads as no cards too. UserCardsPath gives one when no variable names a place
  // for the file.
  EXPECT_TRUE(ReadUserCardsFile("").empty());
  const Cards cards = {{"A", {{1, "/a.sf2"}}}};
  // The writer returns the reason it failed, or an empty text when it succeeded. Neither config
  // nor config/bankscriber is made by the test.
  EXPECT_EQ(WriteUserCardsFile(file.string(), cards), "");
  EXPECT_EQ(ReadUserCardsFile(file.string()), cards);
  // One entry means that the save left nothing beside cards.ini.
  EXPECT_EQ(std::distance(fs::directory_iterator(file.parent_path()), fs::directory_iterator()), 1);

  // A folder where the file should be: the write fails and leaves it.
  fs::create_directories(folder / "taken.ini");
  EXPECT_NE(WriteUserCardsFile((folder / "taken.ini").string(), cards), "");
  EXPECT_TRUE(fs::is_directory(folder / "taken.ini"));
  // A file where its folder should be.
  std::ofstream(folder / "plain") << "x";
  // No folder can be made below a plain file, so this write must fail and leave the file's "x"
  // alone.
  EXPECT_NE(WriteUserCardsFile((folder / "plain" / "cards.ini").string(), cards), "");
  EXPECT_EQ(Slurp(folder / "plain"), "x");
}

// Windows does not open a folder at all: it is told apart from a file that
// cannot be opened.
TEST(UserCardsFile, AFolderIsNoPlainFile) {
  const fs::path folder = Scratch("folder");
  try {
    ReadUserCardsFile(folder.string());
    ADD_FAILURE() << "read a folder";
  } catch (const UserCardsError& error) {
    EXPECT_EQ(error.what(), "Can't read " + folder.string() + ": it is not a plain file");
  }
}

// A FIFO or a pipe that no one writes would keep the reader waiting, a
// device could read without end: they are refused, as a file beyond the
// limit is, before a byte is read.
TEST(UserCardsFile, WhatIsNoPlainFileIsNotRead) {
  const fs::path folder = Scratch("read");
  const fs::path huge = folder / "huge.ini";
  std::ofstream(huge).close();
  // The file is created empty and then lengthened to 17 MB, just past the 16 MB limit.
  fs::resize_file(huge, 17 * 1024 * 1024);  // sparse: costs no disk
  const std::string notPlain = ": it is not a plain file";
  std::vector<std::pair<std::string, std::string>> cases = {
      {huge.string(), ": it is larger than 16 MB, too large for a cards file"}};
#ifdef _WIN32
  // The process id keeps two test runs on one machine from asking for the same pipe name.
  const std::string pipe = "\\\\.\\pipe\\bankscriber-cards-" + std::to_string(GetCurrentProcessId());
  const HANDLE server = CreateNamedPipeA(pipe.c_str(), PIPE_ACCESS_OUTBOUND, PIPE_TYPE_BYTE, 1, 0, 0, 0, nullptr);
  // Without the pipe its case would meet a name that does not exist and test something else, so
  // the test stops here.
  ASSERT_NE(server, INVALID_HANDLE_VALUE);
  cases.insert(cases.end(), {{"NUL", notPlain}, {pipe, notPlain}});
#else
  const fs::path fifo = folder / "fifo.ini";
  // No one opens this FIFO to write, so a reader that simply opened it would wait without end.
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  cases.insert(cases.end(), {{"/dev/zero", notPlain}, {fifo.string(), notPlain}});
#endif
  for (const auto& [path, reason] : cases) {
    try {
      ReadUserCardsFile(path);
      ADD_FAILURE() << "read: " << path;
    } catch (const UserCardsError& error) {
      EXPECT_EQ(error.what(), "Can't read " + path + reason);
    }
  }
#ifdef _WIN32
  CloseHandle(server);
#endif
}

#ifdef _WIN32
// An editor may hold the file open to write it while the program reads it.
TEST(UserCardsFile, AFileAnotherProgramHoldsOpenToWriteIsRead) {
  const fs::path file = Scratch("held") / "cards.ini";
  const Cards cards = {{"A", {{1, "/a.sf2"}}}};
  ASSERT_EQ(WriteUserCardsFile(file.string(), cards), "");
  const HANDLE writer =
      CreateFileW(file.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING, 0, nullptr);
  // The reader must in turn share writing: Windows refuses to open a file whose present writer the
  // new opener does not allow.
  ASSERT_NE(writer, INVALID_HANDLE_VALUE);
  EXPECT_EQ(ReadUserCardsFile(file.string()), cards);
  CloseHandle(writer);
}
#endif

#ifndef _WIN32  // setenv is POSIX
TEST(UserCardsFile, TheFileIsNamedByTheEnvironmentOrLivesInTheUsersConfiguration) {
  // The rows show the order of choice: BANKSCRIBER_CARDS if not empty, then an absolute
  // XDG_CONFIG_HOME, then .config under HOME, and an empty path when none of them helps.
  const struct {
    // nullptr means that the variable is unset, which is a different case from one set to an empty
    // text.
    const char *cards, *config, *home;
    std::string path;
  } cases[] = {
      {"/tmp/mine.ini", "/x", "/home/me", "/tmp/mine.ini"},
      {"", "/x/config", "/home/me", "/x/config/bankscriber/cards.ini"},
      {nullptr, "relative/config", "/home/me", "/home/me/.config/bankscriber/cards.ini"},
      {nullptr, nullptr, "/home/me", "/home/me/.config/bankscriber/cards.ini"},
      {nullptr, nullptr, nullptr, ""},
  };
  auto set = [](const char* name, const char* value) { value ? setenv(name, value, 1) : unsetenv(name); };
  // The value is copied into a string before the loop, since setenv and unsetenv may invalidate
  // the pointer that getenv returned.
  const std::string home = std::getenv("HOME") ? std::getenv("HOME") : "";
  for (const auto& c : cases) {
    set("BANKSCRIBER_CARDS", c.cards);
    set("XDG_CONFIG_HOME", c.config);
    set("HOME", c.home);
    EXPECT_EQ(UserCardsPath(), c.path);
  }
  set("HOME", home.empty() ? nullptr : home.c_str());
}
#endif

}  // namespace
