#include "commands/MainCommands.h"
#include "commands/SaveCommand.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

// Answers Yes to questions so that a build is not ended by one, and keeps the error messages so
// that a test can assert that none were shown. Progress is left to the base class.
class RecordingPrompt final : public Prompt {
 public:
  Reply AskYesAbort(const std::string&) override { return Reply::Yes; }
  void ShowError(const std::string& message) override { errors.push_back(message); }
  std::vector<std::string> errors;
};

// The two lists share the card name and the first bank and differ only in bank 1000, so a changed
// listing between them is due to the banks alone.
const std::vector<TCardEntry> OneCard = {{"SB AWE64 Gold [660]", {{0, "/sf2/synthgm.sf2"}, {1000, "/sf2/big.sf2"}}}};
const std::vector<TCardEntry> OtherCard = {{"SB AWE64 Gold [660]", {{0, "/sf2/synthgm.sf2"}}}};

// The cards are captured by value, so the returned function stays valid after the argument is
// gone. Each call makes a new CardInventory that the caller owns.
MakeInventory Inventory(std::vector<TCardEntry> cards) {
  return [cards](Prompt&) { return std::make_unique<CardInventory>(cards); };
}

// Counts builds and answers a text that names the mode.
struct CountingBuild {
  int builds = 0;
  // The returned function holds a pointer to this object, which must therefore outlive it.
  // Functions taken from one object share a single count.
  BuildText Function() {
    return [this](const CardInventory&, Prompt&, NoteNameMode mode) {
      ++builds;
      return "mode " + std::to_string(static_cast<int>(mode)) + "\r\n";
    };
  }
};

std::vector<std::string> LinesOf(const LineList& list) {
  std::vector<std::string> lines;
  for (int i = 0; i < list.Count(); ++i) lines.emplace_back(list[i]);
  return lines;
}

}  // namespace

// The section titles of a text, in order, each with the separator line above it.
std::vector<std::string> SectionTitles(const LineList& lines) {
  std::vector<std::string> titles;
  // Starts at 1 because each title is paired with the line before it, so a title on the very first
  // line would be left out. An empty list gives no titles, as the loop never runs.
  for (int i = 1; i < lines.Count(); ++i)
    if (lines[i].starts_with('.')) titles.push_back(std::string(lines[i - 1]) + "|" + std::string(lines[i]));
  return titles;
}

TEST(MainCommands, StartsWithAnExampleOfTheSectionsABuildWrites) {
  TMainCommands commands;
  // Before the first detection there is no inventory at all, which differs from a detection that
  // found no card: that one leaves an inventory with nothing in it.
  EXPECT_EQ(commands.Cards(), nullptr);
  EXPECT_EQ(commands.LastBanksText(), "");
  EXPECT_EQ(commands.LastMode(), NoteNameMode::DrumBanks);
  EXPECT_EQ(commands.Lines()[0], "ERROR: Can't find AWE32 or AWE64...");
  // A document built from a real bank has the example's sections, in its order.
  RecordingPrompt prompt;
  const CardInventory cards(std::vector<TCardEntry>{{"Card", {{0, "/usr/share/sounds/sf2/TimGM6mb.sf2"}}}});
  const std::string built = BuildDocument(cards, prompt, NoteNameMode::DrumBanks).text;
  // Stops here on an empty text, since comparing the titles would then only report a list mismatch
  // and hide that the build gave nothing.
  ASSERT_FALSE(built.empty());
  LineList document;
  document.SetText(built);
  EXPECT_EQ(SectionTitles(commands.Lines()), SectionTitles(document));
  EXPECT_EQ(commands.Lines()[commands.Lines().Count() - 1], ".Instrument Definitions") << "the last title closes it";
  // The example fills the lines, but it is not the result of a build, so it is not offered for
  // saving.
  EXPECT_FALSE(commands.SaveText());
  EXPECT_EQ(commands.CopyText(true), "");
}

// The example's card reads as the tree draws a real card with those banks.
TEST(MainCommands, StartingTreeExampleLooksLikeADrawnCard) {
  const std::vector<TreeCard> tree = StartingTree();
  ASSERT_FALSE(tree.empty());
  const TreeCard& example = tree.back();
  ASSERT_FALSE(example.banks.empty());
  TCardEntry card{example.name, {}};
  for (const std::string& bank : example.banks) {
    // Takes the drawn text apart again at the first separator, so a path that itself holds " - "
    // stays whole. For "010 - /a.sf2" the number part is "010", which stoi reads as decimal 10,
    // and the path starts three characters after the separator's position.
    const std::size_t dash = bank.find(" - ");
    ASSERT_NE(dash, std::string::npos) << bank;
    card.banks.push_back({std::stoi(bank.substr(0, dash)), bank.substr(dash + 3)});
  }
  TMainCommands commands;
  // Replace takes an inventory that is already made, so this test needs neither a prompt nor a
  // detection function.
  ASSERT_TRUE(commands.Replace(std::make_unique<CardInventory>(std::vector<TCardEntry>{card})));
  ASSERT_EQ(commands.Tree().size(), 1u);
  EXPECT_EQ(commands.Tree()[0].name, example.name);
  EXPECT_EQ(commands.Tree()[0].banks, example.banks);
}

// A build that defines nothing says why when a bank number names no MIDI bank.
TEST(MainCommands, NothingToDefineNamesTheBankNumbersThatNameNoBank) {
  // Puts the given numbers on one card with the same path for each, so the messages can differ
  // only through the bank numbers.
  const auto cards = [](std::vector<std::int32_t> numbers) {
    TCardEntry card{"A", {}};
    for (const std::int32_t number : numbers) card.banks.push_back({number, "/a.sf2"});
    return CardInventory({card});
  };
  const std::string why = std::string(NothingToDefineMessage) + "\nNo patch is named at a bank number above 128 or below 0: ";
  // The cases sit on the limits: 128 is still accepted and 129 is the first number named. In -1,
  // 5, 200 the 5 is skipped. Of four bad numbers the first three are written out and "..." stands
  // for the rest.
  const std::pair<std::vector<std::int32_t>, std::string> cases[] = {
      {{0, 128}, NothingToDefineMessage},
      {{}, NothingToDefineMessage},
      {{0, 129}, why + "bank 129 of A"},
      {{-1, 5, 200}, why + "bank -1 of A, bank 200 of A"},
      {{129, 130, 131, 132}, why + "bank 129 of A, bank 130 of A, bank 131 of A, ..."},
  };
  for (const auto& [numbers, message] : cases) EXPECT_EQ(NothingToDefineText(cards(numbers)), message);
}

TEST(MainCommands, NoCardIsNoErrorAndKeepsTheLines) {
  RecordingPrompt prompt;
  TMainCommands commands;
  // Copied into its own string, so the comparison below is with the text as it was before Banks
  // ran.
  const std::string example(commands.Lines().Text());
  EXPECT_EQ(commands.Banks(Inventory({}), prompt), BanksOutcome::NoCard);
  EXPECT_TRUE(prompt.errors.empty());
  EXPECT_EQ(commands.Lines().Text(), example);
  EXPECT_NE(commands.Cards(), nullptr);
  EXPECT_FALSE(commands.HasCards());
}

TEST(MainCommands, BanksRedrawsOnlyWhenTheListingChanged) {
  RecordingPrompt prompt;
  TMainCommands commands;
  CountingBuild build;
  EXPECT_EQ(commands.Banks(Inventory(OneCard), prompt), BanksOutcome::Changed);
  // Bank numbers are padded to at least three digits and never cut, so 0 becomes 000 while 1000
  // keeps its four digits.
  EXPECT_EQ(commands.LastBanksText(), "SB AWE64 Gold [660]\r\n  000 - /sf2/synthgm.sf2\r\n  1000 - /sf2/big.sf2\r\n");
  // A changed listing clears the lines, which removes the starting example here.
  EXPECT_TRUE(commands.Lines().Empty());
  commands.Rebuild(NoteNameMode::DrumBanks, build.Function(), prompt);

  int made = 0;
  const MakeInventory counted = [&](Prompt& p) {
    ++made;
    return Inventory(OneCard)(p);
  };
  // The inventory is a different object from the one before, so Unchanged comes from comparing
  // what is listed, not which object holds it.
  EXPECT_EQ(commands.Banks(counted, prompt), BanksOutcome::Unchanged);
  EXPECT_EQ(made, 1) << "the inventory is made anew every time";
  EXPECT_TRUE(commands.PreviewIsCurrent(NoteNameMode::DrumBanks)) << "an unchanged listing keeps the preview";

  EXPECT_EQ(commands.Banks(Inventory(OtherCard), prompt), BanksOutcome::Changed);
  EXPECT_FALSE(commands.PreviewIsCurrent(NoteNameMode::DrumBanks)) << "a changed listing discards the preview";
  EXPECT_TRUE(prompt.errors.empty());
}

TEST(MainCommands, NoCardAfterCardsKeepsListingSoTheSameCardsDrawNothingNew) {
  RecordingPrompt prompt;
  TMainCommands commands;
  commands.Banks(Inventory(OneCard), prompt);
  EXPECT_EQ(commands.Banks(Inventory({}), prompt), BanksOutcome::NoCard);
  EXPECT_FALSE(commands.SaveText());
  EXPECT_EQ(commands.CopyText(true), "") << "the copy follows the inventory, not the tree";
  // The empty detection did not replace the remembered listing. The same cards are therefore
  // compared with the listing from the first call and count as unchanged.
  EXPECT_EQ(commands.Banks(Inventory(OneCard), prompt), BanksOutcome::Unchanged);
}

TEST(MainCommands, FailingDetectionLeavesNoInventory) {
  RecordingPrompt prompt;
  TMainCommands commands;
  commands.Banks(Inventory(OneCard), prompt);
  // The return type is written out because a lambda that only throws would otherwise return void
  // and would not fit MakeInventory.
  const MakeInventory failing = [](Prompt&) -> std::unique_ptr<CardInventory> { throw std::runtime_error("no"); };
  EXPECT_THROW(commands.Banks(failing, prompt), std::runtime_error);
  EXPECT_TRUE(prompt.errors.empty());  // the failure's own message, not that no card was found
  // The inventory from the earlier successful call is gone too, so after a failure nothing can be
  // copied from outdated cards.
  EXPECT_EQ(commands.Cards(), nullptr);
  EXPECT_FALSE(commands.HasCards());
  EXPECT_EQ(commands.CopyText(true), "");
}

TEST(MainCommands, BuildsAgainOnlyForAnotherModeOrAnEmptyList) {
  RecordingPrompt prompt;
  TMainCommands commands;
  CountingBuild build;
  commands.Banks(Inventory(OneCard), prompt);
  // Preview twice in mode 0, then 1, then back to 0: three builds.
  for (NoteNameMode mode : {NoteNameMode::DrumBanks, NoteNameMode::DrumBanks, NoteNameMode::AutoDrums, NoteNameMode::AutoDrums, NoteNameMode::DrumBanks})
    if (!commands.PreviewIsCurrent(mode)) commands.Rebuild(mode, build.Function(), prompt);
  // The first DrumBanks builds, its repeat does not, AutoDrums builds once, and going back to
  // DrumBanks builds again. Only the latest preview is kept, not one for each mode.
  EXPECT_EQ(build.builds, 3);
  EXPECT_EQ(commands.LastMode(), NoteNameMode::DrumBanks);
  EXPECT_EQ(LinesOf(commands.Lines()), std::vector<std::string>{"mode 0"});

  const BuildText empty = [](const CardInventory&, Prompt&, NoteNameMode) { return std::string(); };
  commands.Rebuild(NoteNameMode::Multilayered, empty, prompt);
  EXPECT_TRUE(commands.Lines().Empty());
  EXPECT_FALSE(commands.PreviewIsCurrent(NoteNameMode::Multilayered)) << "an empty build is built again in the same mode";
  EXPECT_FALSE(commands.SaveText());
}

TEST(MainCommands, FailingBuildLeavesTheListEmpty) {
  RecordingPrompt prompt;
  TMainCommands commands;
  commands.Banks(Inventory(OneCard), prompt);
  const BuildText failing = [](const CardInventory&, Prompt&, NoteNameMode) -> std::string { throw std::runtime_error("bad"); };
  EXPECT_THROW(commands.Rebuild(NoteNameMode::AutoDrums, failing, prompt), std::runtime_error);
  EXPECT_TRUE(commands.Lines().Empty());
  // The mode is already the new one although the build threw. PreviewIsCurrent must therefore look
  // at the lines as well as the mode, or the next preview would show an empty list without
  // building.
  EXPECT_EQ(commands.LastMode(), NoteNameMode::AutoDrums);
  EXPECT_FALSE(commands.PreviewIsCurrent(NoteNameMode::AutoDrums));
}

// Answers every question and every progress step the same way.
class AnsweringPrompt final : public Prompt {
 public:
  AnsweringPrompt(Reply reply, bool goOn) : reply_(reply), goOn_(goOn) {}
  Reply AskYesAbort(const std::string&) override { return reply_; }
  void ShowError(const std::string&) override {}
  bool Progress(int, int, const std::string&) override { return goOn_; }

 private:
  Reply reply_;
  bool goOn_;
};

TEST(MainCommands, AnEmptyBuildTellsWhetherTheUserEndedIt) {
  // The build asks one question between two progress steps, as a bad bank
  // file does, and stops where the answers end it.
  const auto build = [](bool givesText) -> BuildText {
    // Each early exit returns the same empty string as a build that finds nothing, so Rebuild
    // cannot tell the cases apart by the text and has to go by the answers the prompt gave.
    return [givesText](const CardInventory&, Prompt& prompt, NoteNameMode) {
      if (!prompt.Progress(1, 2, "a.sf2")) return std::string();
      if (prompt.AskYesAbort("Can't open a.sf2") == Reply::Abort) return std::string();
      if (!prompt.Progress(2, 2, "b.sf2")) return std::string();
      return std::string(givesText ? "text\r\n" : "");
    };
  };
  // Closing a question does not end the build, while Abort does. In the last row the first
  // progress step already returns false, so the question is never reached. Where the user ends the
  // build, givesText is true to show that the text never arrives.
  const struct {
    Reply reply;
    bool goOn, givesText;
    BuildOutcome outcome;
  } cases[] = {
      {Reply::Yes, true, true, BuildOutcome::Shown},
      {Reply::Yes, true, false, BuildOutcome::NothingToDefine},
      {Reply::Closed, true, false, BuildOutcome::NothingToDefine},
      {Reply::Abort, true, true, BuildOutcome::EndedByUser},
      {Reply::Yes, false, true, BuildOutcome::EndedByUser},
  };
  for (const auto& c : cases) {
    AnsweringPrompt prompt(c.reply, c.goOn);
    TMainCommands commands;
    commands.Banks(Inventory(OneCard), prompt);
    EXPECT_EQ(commands.Rebuild(NoteNameMode::DrumBanks, build(c.givesText), prompt), c.outcome) << int(c.reply) << c.goOn << c.givesText;
  }
}

TEST(MainCommands, SaveAndCopyTextsEndEveryLineInCrLf) {
  RecordingPrompt prompt;
  TMainCommands commands;
  commands.Banks(Inventory(OneCard), prompt);
  const BuildText mixed = [](const CardInventory&, Prompt&, NoteNameMode) { return std::string("a\nb\r\n\r\nc\r\n\r\n"); };
  commands.Rebuild(NoteNameMode::DrumBanks, mixed, prompt);
  // The mixed text splits into a, b, an empty line, c and a last empty line. The last one is
  // dropped, the inner one stays, and each line is written back with CR LF.
  EXPECT_EQ(commands.SaveText().value(), "a\r\nb\r\n\r\nc\r\n");
  EXPECT_EQ(commands.CopyText(false), "a\r\nb\r\n\r\nc\r\n");
  EXPECT_EQ(commands.CopyText(true), commands.LastBanksText());
}

TEST(MainCommands, TreeShowsEachCardWithItsPaddedBanks) {
  RecordingPrompt prompt;
  TMainCommands commands;
  commands.Banks(Inventory({{"A", {{0, "x.sf2"}, {7, "y.sf2"}, {-1, "z.sf2"}}}, {"A", {}}}), prompt);
  const std::vector<TreeCard> tree = commands.Tree();
  ASSERT_EQ(tree.size(), 2u);
  // The number is drawn as an unsigned 32-bit value, so -1 appears as 4294967295, which is 2 to
  // the power 32 minus 1. Cards with equal names stay separate entries.
  EXPECT_EQ(tree[0].banks, (std::vector<std::string>{"000 - x.sf2", "007 - y.sf2", "4294967295 - z.sf2"}));
  EXPECT_EQ(tree[1].name, "A");
  EXPECT_TRUE(tree[1].banks.empty());
}

TEST(MainCommands, PreviewDropsOneTrailingEmptyLine) {
  // A line end closes a line and does not open another, so "a\n\n\n" is a and two empty lines, of
  // which one is dropped. "\r\n" is a single empty line, and dropping it leaves no lines.
  const struct {
    const char* built;
    std::vector<std::string> lines;
  } cases[] = {
      {"", {}},
      {"a", {"a"}},
      {"a\r\n\r\n", {"a"}},
      {"a\n\n\n", {"a", ""}},
      {"\r\n", {}},
      {"a\r\n\r\nb", {"a", "", "b"}},
  };
  RecordingPrompt prompt;
  TMainCommands commands;
  commands.Banks(Inventory(OneCard), prompt);
  for (const auto& c : cases) {
    commands.Rebuild(NoteNameMode::DrumBanks, [&](const CardInventory&, Prompt&, NoteNameMode) { return std::string(c.built); }, prompt);
    EXPECT_EQ(LinesOf(commands.Lines()), c.lines) << c.built;
  }
}

// The demo's first card defines MIDI bank 10 twice; the window learns it
// from the build that shows, with no box, and a failed build tells nothing.
TEST(MainCommands, ABuildThatShowsTellsWhichBanksTwoFilesDefine) {
  const std::string sf2 = "/usr/share/sounds/sf2/";
  // The first file is placed at 1, yet the warning names it for bank 010, so the collision comes
  // from what the bank files contain and not from equal numbers in this table. The test needs
  // these files installed.
  const std::vector<TCardEntry> cards = {
      {"AWE64 Gold", {{1, sf2 + "FluidR3_GM.sf2"}, {10, sf2 + "Red_Zeppelin_4_LV2.sf2"}}},
      {"Apart", {{0, sf2 + "TimGM6mb.sf2"}}}};
  RecordingPrompt prompt;
  TMainCommands commands;
  commands.Banks(Inventory(cards), prompt);
  // This build never looks at the cards, so the warnings cannot come from the build function
  // itself.
  CountingBuild build;
  commands.Rebuild(NoteNameMode::DrumBanks, build.Function(), prompt);
  // There is one entry for each card in card order, and a card without a collision has an empty
  // one. After a build that shows nothing, the outer list itself is empty.
  ASSERT_EQ(commands.CollisionWarnings().size(), 2u);
  EXPECT_EQ(commands.CollisionWarnings()[0],
            std::vector<std::string>{"Warning: AWE64 Gold, bank 010 comes from " + sf2 + "FluidR3_GM.sf2 (programs 125) and " +
                                     sf2 + "Red_Zeppelin_4_LV2.sf2 (programs 0)"});
  EXPECT_TRUE(commands.CollisionWarnings()[1].empty());
  EXPECT_TRUE(prompt.errors.empty());
  commands.Rebuild(NoteNameMode::AutoDrums, [](const CardInventory&, Prompt&, NoteNameMode) { return std::string(); }, prompt);
  EXPECT_TRUE(commands.CollisionWarnings().empty());
}

// A save from the window may not replace any settings file a synthesizer's
// card was read from, a FluidSynth card's two files included, each whole
// also where its path holds the "; " that joins them for the user, and any
// settings file detection looked at that gave no card.
TEST(MainCommands, TheWindowsInputsNameEverySynthesizerSettingsFile) {
  // The joined text of the second card's origin would fall into three pieces if split at "; ",
  // because one path contains it. The separate list of two paths is what keeps that path whole.
  const CardInventory cards({{{"AWE", {{0, "/sf2/a.sf2"}}}},
                           {{"FluidSynth", {{0, "/sf2/b.sf2"}}},
                            SynthPlay{},
                            CardOrigin{"/etc/fluidsynth.conf; /home/me; you/.fluidsynth",
                                       {"/etc/fluidsynth.conf", "/home/me; you/.fluidsynth"}}}},
                          {"/home/me/.config/OmniMIDI/settings.json"});
  MainServices services;
  services.userCardsFile = "/home/me/cards.ini";
  const InputFiles inputs = WindowInputFiles(cards, services);
  std::vector<std::pair<std::string, std::string>> found;
  for (const InputFile& input : inputs) found.emplace_back(input.path, input.kind);
  // The order is checked as well: the banks of both cards, then the settings files the cards were
  // read from, then the one that gave no card, and last the user's cards file.
  EXPECT_EQ(found, (std::vector<std::pair<std::string, std::string>>{{"/sf2/a.sf2", BankFileKind},
                                                                    {"/sf2/b.sf2", BankFileKind},
                                                                    {"/etc/fluidsynth.conf", SynthSettingsFileKind},
                                                                    {"/home/me; you/.fluidsynth", SynthSettingsFileKind},
                                                                    {"/home/me/.config/OmniMIDI/settings.json", SynthSettingsFileKind},
                                                                    {"/home/me/cards.ini", CardsFileKind}}));
}
