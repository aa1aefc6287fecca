// The user's own cards as the window changes them: numbering, names, order,
// removal, the file written at every change and left alone when unreadable.

#include "commands/UserCardCommands.h"

#include <gtest/gtest.h>
#include <unistd.h>
#ifndef _WIN32
#include <sys/wait.h>
#endif

#include <filesystem>
#include <fstream>

#include "cards/UserCards.h"
#include "tests/support/CardEntries.h"
#include "tests/support/ScratchFolder.h"
#include "tests/support/ScriptedPrompt.h"
#include "tests/support/Slurp.h"

namespace fs = std::filesystem;

namespace {

// The card that detection reports unless a test passes its own. It comes first in the inventory,
// so the user's cards start at index 1 beside it, and at index 0 in a window given no detected
// cards.
const std::vector<TCardEntry> Detected = {{"SB AWE64 Gold [660]", {{0, "/sf2/synthgm.sf2"}}}};

// Only the path is made here. A test that needs contents writes them before it makes its Window,
// since the constructor already reads the file.
fs::path ScratchFile(const std::string& name) { return FreshFolder("bankscriber-user", name) / "cards.ini"; }

// The lambda keeps its own copy of the cards, so it can be called after the argument is gone, and
// each call makes a new inventory.
MakeInventory Detect(std::vector<TCardEntry> cards) {
  return [cards](Prompt&) { return std::make_unique<CardInventory>(cards); };
}

// The window's commands over a cards file, after a first Banks command.
struct Window {
  explicit Window(const fs::path& file, std::vector<TCardEntry> detected = Detected)
      : file(file), user(main, file.string()) {
    // Errors of this first command are already in prompt.errors when the constructor returns.
    // Tests that count errors afterwards clear them or take them into account.
    user.Banks(Detect(std::move(detected)), prompt);
  }
  // Before a Banks command has succeeded there is no inventory, and the listing is empty rather
  // than a null dereference.
  std::string Listing() const { return main.Cards() ? main.Cards()->BanksText() : ""; }

  fs::path file;
  ScriptedPrompt prompt;
  // Must stay declared before user: members are built in order of declaration, and user is
  // constructed with a reference to main.
  TMainCommands main;
  TUserCardCommands user;
};

}  // namespace

// Files a, b and c get 0, 1 and 2, then b moves to 5. The free numbers are now 1, 3, 4 and so on,
// so d takes 1 and e skips the taken 2 for 3. The listing keeps the order of adding and is not
// sorted by number.
TEST(UserCardCommands, AddedFilesTakeTheNextFreeNumbersOnTheirCard) {
  Window window(ScratchFile("add"));
  EXPECT_FALSE(window.user.IsUserCard(0));
  // The user has no card yet and -1 names none, so a card called "My SoundFonts" is made to hold
  // the files.
  ASSERT_TRUE(window.user.AddBankFiles(-1, {"/sf2/a.sf2", "/sf2/b.sf2", "/sf2/c.sf2"}, window.prompt));
  EXPECT_TRUE(window.user.IsUserCard(1));
  // A path is {card} or {card, bank}, both counted from 0 by position. The second index is not the
  // bank number: b.sf2 is at position 1 before and after it becomes bank 5. Blanks around the
  // typed number are accepted.
  ASSERT_TRUE(window.user.SetBankNumber({1, 1}, " 5 ", window.prompt));
  ASSERT_TRUE(window.user.AddBankFiles(1, {"/sf2/d.SF2", "/sf2/e.sbk"}, window.prompt));
  EXPECT_EQ(window.Listing(),
            "SB AWE64 Gold [660]\r\n  000 - /sf2/synthgm.sf2\r\n"
            "My SoundFonts\r\n  000 - /sf2/a.sf2\r\n  005 - /sf2/b.sf2\r\n  002 - /sf2/c.sf2\r\n"
            "  001 - /sf2/d.SF2\r\n  003 - /sf2/e.sbk\r\n");
  EXPECT_EQ(window.main.LastBanksText(), window.Listing());

  // A new card; files meant for a detected card go to the last user card.
  ASSERT_TRUE(window.user.NewCard("Drums", window.prompt));
  ASSERT_TRUE(window.user.AddBankFiles(0, {"/sf2/kit.sf2"}, window.prompt));
  // Negative numbers are accepted and listed as unsigned 32-bit values: -1 appears as 4294967295.
  ASSERT_TRUE(window.user.SetBankNumber({2, 0}, "-1", window.prompt));
  EXPECT_TRUE(window.Listing().ends_with("Drums\r\n  4294967295 - /sf2/kit.sf2\r\n"));
  EXPECT_TRUE(window.prompt.errors.empty());
  std::vector<TCardEntry> shown;
  for (const Card& card : window.main.Cards()->Cards()) shown.push_back(card.entry);
  // The file holds only the user's cards, so the detected card at index 0 is skipped before
  // comparing.
  EXPECT_EQ(ReadUserCardsFile(window.file.string()), std::vector<TCardEntry>(shown.begin() + 1, shown.end()));
}

// The steps run on one window and build on each other, so their order and indices matter. They
// start from card 1 with a.sf2 and b.sf2, and an empty "Second" at card 2. After "move a card up",
// the card with the banks is at 2, which is why the next step removes {2, 1}.
TEST(UserCardCommands, EveryChangeIsSavedAndEmptiesThePreview) {
  Window window(ScratchFile("save"));
  ASSERT_TRUE(window.user.AddBankFiles(-1, {"/a.sf2", "/b.sf2"}, window.prompt));
  ASSERT_TRUE(window.user.NewCard("Second", window.prompt));
  int builds = 0;
  // The counter gives each build a text of its own, and the text is never empty, so an empty
  // preview can only come from a change.
  const BuildText build = [&](const CardInventory&, Prompt&, NoteNameMode) { return "built " + std::to_string(++builds) + "\r\n"; };
  const struct {
    const char* what;
    std::function<bool()> change;
    std::string file;
  } steps[] = {
      {"rename", [&] { return window.user.RenameCard(1, "Mine [1]", window.prompt); },
       "[Mine [1]]\n0=/a.sf2\n1=/b.sf2\n\n[Second]\n"},
      {"move a bank down", [&] { return window.user.Move({1, 0}, 1, window.prompt); },
       "[Mine [1]]\n1=/b.sf2\n0=/a.sf2\n\n[Second]\n"},
      {"move a card up", [&] { return window.user.Move({2}, -1, window.prompt); },
       "[Second]\n\n[Mine [1]]\n1=/b.sf2\n0=/a.sf2\n"},
      {"remove a bank", [&] { return window.user.Remove({2, 1}, window.prompt); }, "[Second]\n\n[Mine [1]]\n1=/b.sf2\n"},
      {"remove a card", [&] { return window.user.Remove({1}, window.prompt); }, "[Mine [1]]\n1=/b.sf2\n"},
  };
  for (const auto& step : steps) {
    // The previous step emptied the preview, so it has to be filled again. Without the assertion
    // below, a preview that was empty all along would pass as emptied.
    window.main.Rebuild(NoteNameMode::DrumBanks, build, window.prompt);
    ASSERT_FALSE(window.main.Lines().Empty());
    EXPECT_TRUE(step.change()) << step.what;
    EXPECT_TRUE(window.main.Lines().Empty()) << step.what;
    EXPECT_EQ(window.main.LastBanksText(), window.Listing()) << step.what;
    // The first find stops at the line feed ending the comment line. Adding 1 passes it, and
    // adding the size of a system line end passes the empty line: 2 in all where lines end in LF,
    // 3 where they end in CR LF.
    const std::string text = Slurp(window.file);
    // Past the comment line and the empty line after it.
    EXPECT_EQ(text.substr(text.find('\n') + SystemLineEnds("\n").size() + 1), SystemLineEnds(step.file)) << step.what;
  }
  // Changes that change nothing keep the preview.
  window.main.Rebuild(NoteNameMode::DrumBanks, build, window.prompt);
  // The user's first card cannot move above the detected one, a card's only bank has nowhere to
  // go, and the third call gives the name the card already has. All three return false without a
  // message.
  EXPECT_FALSE(window.user.Move({1}, -1, window.prompt));
  EXPECT_FALSE(window.user.Move({1, 0}, 1, window.prompt));
  EXPECT_FALSE(window.user.RenameCard(1, "Mine [1]", window.prompt));
  EXPECT_FALSE(window.main.Lines().Empty());
  EXPECT_TRUE(window.prompt.errors.empty());

  // Removing the last card leaves an empty inventory, without the Banks error.
  EXPECT_TRUE(window.user.Remove({1}, window.prompt));
  // Nothing is detected and the file no longer holds a card, so the card added next gets index 0.
  Window alone(window.file, {});
  EXPECT_TRUE(alone.user.AddBankFiles(-1, {"/x.sf2"}, alone.prompt));
  EXPECT_TRUE(alone.user.Remove({0}, alone.prompt));
  // An inventory without cards is still an inventory: Cards() is dereferenced here, so it must not
  // have become null.
  EXPECT_EQ(alone.main.Cards()->CardCount(), 0);
  EXPECT_EQ(alone.main.LastBanksText(), "");
  EXPECT_TRUE(alone.prompt.errors.empty()) << "no card is no error";
}

// Two kinds of refusal are told apart. A request on the detected card returns false silently,
// while bad input for the user's own cards returns false with one message. Neither may touch the
// file or the listing, which are compared with copies taken at the start.
TEST(UserCardCommands, DetectedCardsAndRefusedChangesChangeNothing) {
  Window window(ScratchFile("refuse"));
  ASSERT_TRUE(window.user.AddBankFiles(-1, {"/a.sf2"}, window.prompt));
  const std::string file = Slurp(window.file), listing = window.Listing();
  // The card already holds one bank, so 256 more is one too many for its limit of 256.
  std::vector<std::string> many(256, "/many.sf2");

  EXPECT_FALSE(window.user.RenameCard(0, "Mine", window.prompt));
  EXPECT_FALSE(window.user.Remove({0}, window.prompt));
  EXPECT_FALSE(window.user.Remove({0, 0}, window.prompt));
  EXPECT_FALSE(window.user.SetBankNumber({0, 0}, "5", window.prompt));
  EXPECT_FALSE(window.user.Move({0}, 1, window.prompt));
  EXPECT_FALSE(window.user.RemoveQuestion({0}).has_value());
  EXPECT_TRUE(window.prompt.errors.empty());

  // 2147483648 is one past the largest accepted number. The list with "/a\nb.sf2" is refused as a
  // whole: the good "/ok.sf2" before it is not added either, as the unchanged listing shows.
  const struct {
    std::function<bool()> change;
    std::string error;
  } refused[] = {
      {[&] { return window.user.SetBankNumber({1, 0}, "2147483648", window.prompt); },
       "Bad bank number '2147483648': expected a whole number from -2147483648 to 2147483647"},
      {[&] { return window.user.SetBankNumber({1, 0}, "", window.prompt); }, "Bad bank number ''"},
      {[&] { return window.user.RenameCard(1, "", window.prompt); }, "A card needs a name"},
      {[&] { return window.user.NewCard("a\nb", window.prompt); }, "A card name cannot hold a line break"},
      {[&] { return window.user.AddBankFiles(1, {"/ok.sf2", "/a\nb.sf2"}, window.prompt); }, "Can't add /a\nb.sf2\n"},
      {[&] { return window.user.AddBankFiles(1, many, window.prompt); },
       "A card holds at most 256 banks: \"My SoundFonts\" has room for 255 more"},
  };
  for (const auto& r : refused) {
    // Cleared each round, so that a size of 1 proves this refusal gave exactly one message.
    window.prompt.errors.clear();
    EXPECT_FALSE(r.change());
    ASSERT_EQ(window.prompt.errors.size(), 1u);
    EXPECT_TRUE(window.prompt.errors[0].starts_with(r.error)) << window.prompt.errors[0];
  }
  EXPECT_EQ(Slurp(window.file), file);
  EXPECT_EQ(window.Listing(), listing);
  // With 255 files the card is filled to exactly 256 banks. The numbers 1 to 255 follow the
  // existing 0, so the last position also has number 255.
  many.pop_back();
  EXPECT_TRUE(window.user.AddBankFiles(1, many, window.prompt));
  EXPECT_EQ(window.main.Cards()->Cards()[1].entry.banks[255].number, 255);
}

// The cards are Empty at 1, One at 2 and Two at 3. Only removing a card that holds banks needs a
// question; an empty card or a single bank gives nullopt. The text differs for one file and for
// several.
TEST(UserCardCommands, RemovingACardWithBanksIsAskedFirst) {
  Window window(ScratchFile("ask"));
  ASSERT_TRUE(window.user.NewCard("Empty", window.prompt));
  ASSERT_TRUE(window.user.NewCard("One", window.prompt));
  ASSERT_TRUE(window.user.AddBankFiles(2, {"/a.sf2"}, window.prompt));
  ASSERT_TRUE(window.user.NewCard("Two", window.prompt));
  ASSERT_TRUE(window.user.AddBankFiles(3, {"/a.sf2", "/b.sf2"}, window.prompt));
  EXPECT_EQ(window.user.RemoveQuestion({1}), std::nullopt);
  EXPECT_EQ(window.user.RemoveQuestion({2, 0}), std::nullopt);
  EXPECT_EQ(window.user.RemoveQuestion({2}),
            "Remove the card \"One\" and its 1 bank file from your cards?\nThe bank files themselves stay on disk.");
  EXPECT_EQ(window.user.RemoveQuestion({3}),
            "Remove the card \"Two\" and its 2 bank files from your cards?\nThe bank files themselves stay on disk.");
}

TEST(UserCardCommands, AnUnreadableFileIsShownAndNeverOverwritten) {
  const fs::path file = ScratchFile("malformed");
  const std::string malformed = "; mine\r\n[Mine]\r\n0=/a.sf2\r\nbank=/b.sf2\r\n";
  // Binary mode keeps the CR LF as written, so the later comparison is exact. The temporary stream
  // closes at the end of the statement, before the window reads the file.
  std::ofstream(file, std::ios::binary) << malformed;
  Window window(file);
  ASSERT_EQ(window.prompt.errors.size(), 1u);
  EXPECT_EQ(window.prompt.errors[0], file.string() +
                                         ", line 4: Bad bank number 'bank': expected a whole number from "
                                         "-2147483648 to 2147483647\nYour own cards are left out, and the file "
                                         "is not changed until it is corrected.");
  // The detected card is still listed although the user's cards could not be read.
  EXPECT_EQ(window.Listing(), "SB AWE64 Gold [660]\r\n  000 - /sf2/synthgm.sf2\r\n");

  EXPECT_FALSE(window.user.AddBankFiles(-1, {"/c.sf2"}, window.prompt));
  EXPECT_FALSE(window.user.NewCard("New", window.prompt));
  // One error came from the first Banks and one from each refused change.
  ASSERT_EQ(window.prompt.errors.size(), 3u);
  EXPECT_TRUE(window.prompt.errors[2].ends_with("\nCorrect the file, then press Banks, to change your own cards."));
  EXPECT_EQ(Slurp(file), malformed);

  // Corrected, the next Banks reads it.
  std::ofstream(file, std::ios::binary) << "[Mine]\r\n0=/a.sf2\r\n";
  window.user.Banks(Detect(Detected), window.prompt);
  // Still three: reading the corrected file added no error.
  EXPECT_EQ(window.prompt.errors.size(), 3u);
  EXPECT_TRUE(window.Listing().ends_with("Mine\r\n  000 - /a.sf2\r\n"));
  EXPECT_TRUE(window.user.AddBankFiles(-1, {"/c.sf2"}, window.prompt));
}

// A failed save does not undo the change. It stays pending in the window, and Banks tries to save
// it again instead of reading the file, which would lose it.
TEST(UserCardCommands, AChangeThatCannotBeSavedStaysAndIsSavedLater) {
  const fs::path file = ScratchFile("unsaved");
  Window window(file);
  // Made only after the window's first Banks, which therefore found nothing at the path. A folder
  // there makes the save fail.
  fs::create_directory(file);  // a folder where the file should be
  // True although the save fails, because the window did change. The failure is told only through
  // the prompt.
  EXPECT_TRUE(window.user.AddBankFiles(-1, {"/a.sf2"}, window.prompt));
  ASSERT_EQ(window.prompt.errors.size(), 1u);
  EXPECT_TRUE(window.prompt.errors[0].starts_with("Can't save your cards to " + file.string() + "\n"));
  EXPECT_TRUE(window.prompt.errors[0].ends_with("\nThe change stays in the window and is saved with the next one."));
  EXPECT_TRUE(window.Listing().ends_with("My SoundFonts\r\n  000 - /a.sf2\r\n"));

  // Banks keeps the change rather than read the file, and saves it once it can.
  window.user.Banks(Detect(Detected), window.prompt);
  // The second error comes from Banks trying the save again while the folder is still in the way.
  EXPECT_EQ(window.prompt.errors.size(), 2u);
  EXPECT_TRUE(window.Listing().ends_with("My SoundFonts\r\n  000 - /a.sf2\r\n"));
  fs::remove(file);
  window.user.Banks(Detect(Detected), window.prompt);
  // No third error: with the folder gone, the pending change is written.
  EXPECT_EQ(window.prompt.errors.size(), 2u);
  EXPECT_EQ(ReadUserCardsFile(file.string()), std::vector<TCardEntry>({{"My SoundFonts", {{0, "/a.sf2"}}}}));
}

// What counts is the last extension, in either case and with its dot. So "/a.sf2.txt" and a bare
// "sf2" are refused.
TEST(UserCardCommands, BankFileNames) {
  for (const char* name : {"/a.sf2", "/a.SF2", "C:\\b.Sbk", "x.sf3"}) EXPECT_TRUE(IsBankFileName(name)) << name;
  for (const char* name : {"/a.sf2.txt", "sf2", "/a.ins", "/a.sf", ""}) EXPECT_FALSE(IsBankFileName(name)) << name;
}

// The changes are called from inside the build function, as a window would if the user acted
// during a build. The build holds a reference to the inventory, so changing or replacing it then
// would alter what is being read or leave the reference dangling.
TEST(UserCardCommands, NoChangeReachesTheInventoryWhileABuildReadsIt) {
  Window window(ScratchFile("building"));
  ASSERT_TRUE(window.user.AddBankFiles(-1, {"/a.sf2", "/b.sf2"}, window.prompt));
  const std::string file = Slurp(window.file);
  // Banks is in the list too, since it would replace the whole inventory. It returns an outcome,
  // which is turned into a bool so that false means refused here as well.
  const std::vector<std::function<bool()>> changes = {
      [&] { return window.user.AddBankFiles(-1, {"/dropped.sf2"}, window.prompt); },
      [&] { return window.user.NewCard("New", window.prompt); },
      [&] { return window.user.RenameCard(1, "Renamed", window.prompt); },
      [&] { return window.user.SetBankNumber({1, 0}, "7", window.prompt); },
      [&] { return window.user.Move({1, 0}, 1, window.prompt); },
      [&] { return window.user.Remove({1}, window.prompt); },
      [&] { return window.user.Banks(Detect({}), window.prompt) == BanksOutcome::Changed; },
  };
  // Keeps the address of the inventory the build was given, to show after Rebuild that the window
  // still has that same object.
  const CardInventory* read = nullptr;
  const BuildText build = [&](const CardInventory& cards, Prompt& prompt, NoteNameMode) {
    read = &cards;
    for (const auto& change : changes) {
      EXPECT_FALSE(change());
      // The build's cards are still the window's, unchanged.
      EXPECT_EQ(window.main.Cards(), &cards);
      EXPECT_EQ(cards.BanksText(), window.main.LastBanksText());
      prompt.Progress(1, 1, "/a.sf2");
    }
    return std::string("built\r\n");
  };
  EXPECT_EQ(window.main.Rebuild(NoteNameMode::DrumBanks, build, window.prompt), BuildOutcome::Shown);
  EXPECT_EQ(window.main.Cards(), read);
  EXPECT_EQ(Slurp(window.file), file);
  // Exactly one message for each refused change, and none from the build itself.
  EXPECT_EQ(window.prompt.errors, std::vector<std::string>(changes.size(), BuildingMessage));
  // Once the build is over, changes go through again.
  EXPECT_TRUE(window.user.AddBankFiles(-1, {"/dropped.sf2"}, window.prompt));
}

TEST(UserCardCommands, AFailedDetectionStillListsTheUsersCards) {
  const fs::path file = ScratchFile("detection-fails");
  // The return type has to be written out: a lambda that only throws would otherwise return void
  // and not fit MakeInventory.
  const MakeInventory fails = [](Prompt&) -> std::unique_ptr<CardInventory> {
    throw std::runtime_error("Can't read registry file 'demo.reg': not a regular file");
  };
  {
    // Without cards of the user's the command fails as it did.
    ScriptedPrompt prompt;
    TMainCommands main;
    TUserCardCommands user(main, file.string());
    // With no card of the user's to show, the exception goes on to the caller and no inventory is
    // set.
    EXPECT_THROW(user.Banks(fails, prompt), std::runtime_error);
    EXPECT_EQ(main.Cards(), nullptr);
  }
  // Written only after the block above, which needs the same path without a file.
  std::ofstream(file) << "[Mine]\n0=/sf2/mine.sf2\n";
  ScriptedPrompt prompt;
  TMainCommands main;
  TUserCardCommands user(main, file.string());
  // Now that there is a card to list, the same exception becomes an error on the prompt and the
  // command succeeds. With nothing detected, the user's card is at index 0.
  EXPECT_EQ(user.Banks(fails, prompt), BanksOutcome::Changed);
  EXPECT_EQ(prompt.errors, std::vector<std::string>{"Can't read registry file 'demo.reg': not a regular file"});
  EXPECT_EQ(main.LastBanksText(), "Mine\r\n  000 - /sf2/mine.sf2\r\n");
  EXPECT_TRUE(user.IsUserCard(0));
}

// The size is checked before a change is made, so a refused one leaves the file as it was. A file
// of exactly the limit is still written and can be read back.
TEST(UserCardCommands, AChangeNeverWritesAFileTooLargeToReadBack) {
  const fs::path file = ScratchFile("too-large");
  Window window(file, {});
  window.prompt.errors.clear();  // no card yet
  ASSERT_TRUE(window.user.NewCard("x", window.prompt));
  // The file grown to just under the limit by the card's name alone.
  const std::size_t room = MaxUserCardsFileSize - fs::file_size(file);
  // The name "x" is one byte already in the file, so a name of room + 1 bytes adds exactly room
  // and reaches the limit.
  ASSERT_TRUE(window.user.RenameCard(0, std::string(room + 1, 'x'), window.prompt));
  ASSERT_EQ(fs::file_size(file), MaxUserCardsFileSize);
  const std::string text = Slurp(file);

  // The file is full to the byte, so one more bank line or card is too much.
  EXPECT_FALSE(window.user.AddBankFiles(0, {"/a.sf2"}, window.prompt));
  EXPECT_FALSE(window.user.NewCard("y", window.prompt));
  ASSERT_EQ(window.prompt.errors.size(), 2u);
  EXPECT_EQ(window.prompt.errors[0],
            "Can't change your cards: the file " + file.string() + " would grow past 16 MB, too large for a cards file");
  EXPECT_EQ(Slurp(file), text);
  EXPECT_EQ(ReadUserCardsFile(file.string()).size(), 1u);
  // A change that shrinks it goes through.
  EXPECT_TRUE(window.user.RenameCard(0, "short", window.prompt));
}

// Each window has its own inventory and tree, and only the file is shared. A path is therefore
// resolved by the card the window shows there, and the change is then applied to that card
// wherever the file now has it.
TEST(UserCardCommands, TwoWindowsOnOneFileLoseNoChange) {
  const fs::path file = ScratchFile("two-windows");
  Window a(file, {}), b(file, {});
  a.prompt.errors.clear();  // no card yet
  b.prompt.errors.clear();
  // Each change starts from the file as the other window left it.
  ASSERT_TRUE(a.user.NewCard("A", a.prompt));
  // b has not seen card A, yet saving must keep it. Afterwards b shows A at 0 and B at 1, which
  // the index 1 below relies on.
  ASSERT_TRUE(b.user.NewCard("B", b.prompt));
  ASSERT_TRUE(a.user.AddBankFiles(0, {"/a1.sf2"}, a.prompt));
  ASSERT_TRUE(b.user.AddBankFiles(1, {"/b1.sf2", "/b2.sf2"}, b.prompt));
  // b's tree is stale: a moves card B to the front, b then renumbers B's
  // second bank where its tree still shows it.
  ASSERT_TRUE(a.user.Move({1}, -1, a.prompt));
  // In the file B is now at 0, but b still shows it at 1. Taken as a position in the file, {1, 1}
  // would point into A; it must reach B's b2.sf2.
  ASSERT_TRUE(b.user.SetBankNumber({1, 1}, "9", b.prompt));
  ASSERT_TRUE(a.user.RenameCard(1, "A2", a.prompt));
  EXPECT_EQ(ReadUserCardsFile(file.string()),
            (std::vector<TCardEntry>{{"B", {{0, "/b1.sf2"}, {9, "/b2.sf2"}}}, {"A2", {{0, "/a1.sf2"}}}}));
  // A window shows the file as it is once it changes it or runs Banks.
  b.user.Banks(Detect({}), b.prompt);
  EXPECT_EQ(a.Listing(), b.Listing());
  // A change whose card is gone from the file is not made, and says so.
  ASSERT_TRUE(b.user.Remove({1}, b.prompt));
  // a still shows A2 at index 1, though b has just removed it. The call returns true even so:
  // nothing is added, but a's listing now follows the file.
  EXPECT_TRUE(a.user.AddBankFiles(1, {"/a2.sf2"}, a.prompt));
  EXPECT_EQ(a.prompt.errors, std::vector<std::string>{ChangedOnDiskMessage});
  EXPECT_EQ(a.Listing(), b.Listing());
  EXPECT_TRUE(b.prompt.errors.empty());
}

#ifndef _WIN32
// Separate processes share no memory, so only locking through the file system can keep one from
// overwriting the other's change. Each makes its changes without waiting for the other to finish.
TEST(UserCardCommands, TwoProgramsChangingOneFileAtOnceLoseNoChange) {
  const fs::path file = ScratchFile("two-programs");
  // Each program adds its card and then bank files to its last card; the lock
  // keeps every change of both.
  const int changes = 40;
  std::vector<pid_t> children;
  for (const char* name : {"first", "second"}) {
    const pid_t child = fork();
    if (child == 0) {
      // Made after the fork, so each child has a window of its own.
      Window window(file, {});
      bool all = window.user.NewCard(name, window.prompt);
      for (int i = 0; i < changes; ++i) {
        // The last card may be the other program's. That does not matter, since only the total of
        // banks is checked, and even all 80 on one card stay below the limit of 256.
        const int card = window.main.Cards()->CardCount() - 1;
        // The call stands left of &&, so the later changes are still made after one has failed.
        all = window.user.AddBankFiles(card, {"/" + std::string(name) + std::to_string(i) + ".sf2"}, window.prompt) && all;
      }
      // Ends the child at once, without running the remaining tests or the exit handlers copied
      // from the parent. The exit status carries the result, because a failed expectation in the
      // child would not reach the parent.
      _exit(all ? 0 : 1);
    }
    children.push_back(child);
  }
  for (const pid_t child : children) {
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  }
  std::size_t banks = 0;
  for (const TCardEntry& card : ReadUserCardsFile(file.string())) banks += card.banks.size();
  // 40 files from each of the two programs make 80; a lost change would give fewer.
  EXPECT_EQ(banks, 2u * changes);
}
#endif
// A synthesizer's card keeps how it plays and where it came from through
// every change of the user's own cards, so that its document and its tool
// tip stay right; the settings files detection looked at stay inputs that
// no save may replace, also one that gave no card.
TEST(UserCardCommands, SynthesizerCardsKeepTheirPlayAndSource) {
  const fs::path file = ScratchFile("synth");
  ScriptedPrompt prompt;
  TMainCommands main;
  TUserCardCommands user(main, file.string());
  // The first card has neither play nor source, the second has both. The inventory's second
  // argument names a settings file that belongs to no card.
  const MakeInventory detect = [](Prompt&) {
    return std::make_unique<CardInventory>(
        std::vector<Card>{{Detected[0]},
                          {{"Qsynth: Qsynth1", {{8, "/sf2/gm.sf2"}}},
                           SynthPlay{WinningFont::LastLoaded, BankSelectMode::Mma, {}},
                           {"/home/me/.config/rncbc.org/Qsynth.conf", {"/home/me/.config/rncbc.org/Qsynth.conf"}}}},
        std::vector<std::string>{"/home/me/.config/OmniMIDI/settings.json"});
  };
  user.Banks(detect, prompt);
  ASSERT_TRUE(user.AddBankFiles(-1, {"/sf2/a.sf2"}, prompt));
  // Taken after the last change, so that it refers to the inventory the window has now.
  const CardInventory& cards = *main.Cards();
  ASSERT_EQ(cards.CardCount(), 3);
  EXPECT_FALSE(cards.Cards()[0].play);
  ASSERT_TRUE(cards.Cards()[1].play);
  EXPECT_EQ(cards.Cards()[1].play->bankSelect, BankSelectMode::Mma);
  // The file named by a card's source comes first, then the one that gave no card.
  EXPECT_EQ(cards.SettingsFiles(), (std::vector<std::string>{"/home/me/.config/rncbc.org/Qsynth.conf",
                                                             "/home/me/.config/OmniMIDI/settings.json"}));
  const std::vector<TreeCard> tree = main.Tree();
  EXPECT_EQ(tree[0].source, "");
  EXPECT_EQ(tree[1].source, "/home/me/.config/rncbc.org/Qsynth.conf");
  EXPECT_EQ(tree[2].source, "");
}
