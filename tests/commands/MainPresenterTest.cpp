// The window's click sequences over a scripted view: what each command shows,
// in which order, and when it builds; the widgets are the windows' tests.

#include "commands/MainPresenter.h"

#include <gtest/gtest.h>

#include <utility>

#include "tests/support/ScriptedWindowServices.h"

namespace {

// Bank 1000 lies above the 128 up to which patches are named, so the warning for a build that
// defines nothing gets a second line naming that bank and its card.
const std::vector<TCardEntry> DemoCards = {{"SB AWE64 Gold [660]", {{0, "/sf2/synthgm.sf2"}, {1, "/sf2/pads.sf2"}}},
                                           {"SB AWE32 MIDI Synth [620]", {{1000, "/sf2/big drums.sf2"}}}};

// Records what the presenter asks of the window, one word a step.
class ScriptedView final : public MainView {
 public:
  void ShowBanksView() override { Step("banks"), treeShown = true; }
  void ShowPreviewView() override { Step("preview"), treeShown = false; }
  bool TreeShown() const override { return treeShown; }
  // The flag picks the recorded word: "tree" for the cards found, "example" for the tree drawn at
  // the start and for the list of what was looked for.
  void DrawTree(const std::vector<TreeCard>& drawn, bool expanded) override {
    Step(expanded ? "tree" : "example");
    tree = drawn;
  }
  void MarkInventory() override { Step("marks"); }
  void AppendHint() override { Step("hint"); }
  void MarkCollisions(const std::vector<std::vector<std::string>>& warnings) override {
    Step("collisions");
    collisions = warnings;
  }
  // Null tells the view to let go of its lines, an empty list that there are none to show; both
  // leave lines empty, so the step's word tells them apart. The strings are copied, so a test can
  // still compare them after the presenter has replaced its list.
  void ShowLines(const LineList* shown) override {
    Step(shown ? "lines" : "no lines");
    lines = shown ? std::vector<std::string>(shown->Count()) : std::vector<std::string>();
    for (std::size_t i = 0; i < lines.size(); ++i) lines[i] = (*shown)[static_cast<int>(i)];
  }
  void SelectNode(TreePlace place) override {
    Step("select");
    selected = place;
  }
  void Focus(MainButton button) override { focus = button; }
  NoteNameMode ChosenMode() const override { return mode; }
  std::unique_ptr<Prompt> BusyScope(ProgressKind) override {
    Step("busy");
    return std::make_unique<BusyPrompt<Hourglass, ScriptedMessages>>();
  }
  void PutOnClipboard(const std::string& text) override { clipboard = text; }
  void ShowCaption(const std::string& text) override { caption = text; }

  // Set for as long as a busy scope lives.
  struct Hourglass {
    Hourglass() { ++busy; }
    ~Hourglass() { --busy; }
  };
  // Static because an Hourglass is made without a view to point to. A count rather than a flag
  // also shows a scope opened twice, and since the tests share it, it has to come back to 0.
  static inline int busy = 0;

  std::vector<std::string> steps;
  bool treeShown = false;
  std::vector<TreeCard> tree;
  std::vector<std::vector<std::string>> collisions;
  std::vector<std::string> lines;
  std::optional<TreePlace> selected;
  std::optional<MainButton> focus;
  NoteNameMode mode = NoteNameMode::DrumBanks;
  std::string clipboard;
  std::string caption;

 private:
  void Step(const char* step) { steps.push_back(step); }
};

using Steps = std::vector<std::string>;

struct PresenterTest : ::testing::Test {
  FakeMachine machine;
  ScriptedMessages messages;
  ScriptedSaveDialog dialog;
  ScriptedView view;
  // Declared last so that it is destroyed first, before the view, messages and dialog it works on.
  std::optional<TMainPresenter> presenter;

  // The cards go in before the presenter opens and starts, because it detects them then; a later
  // change to machine.cards shows at the next Banks.
  TMainPresenter& Open(std::vector<TCardEntry> cards = DemoCards) {
    machine.cards = std::move(cards);
    presenter.emplace(view, machine.Services(), messages, dialog);
    presenter->Open();
    presenter->Start();
    return *presenter;
  }
  // Hands over the steps and empties the record, so the next check sees just what came after; a
  // bare call throws the steps away.
  std::vector<std::string> Taken() { return std::exchange(view.steps, {}); }
};


}  // namespace

TEST_F(PresenterTest, OpensOnTheExampleAndStartsOnceWithoutMovingTheFocus) {
  TMainPresenter& window = Open({});
  // Nothing found is no error: the tree says what was looked for.
  EXPECT_EQ(Taken(), (Steps{"example", "hint", "lines", "banks", "banks", "example", "hint"}));
  EXPECT_EQ(view.tree.size(), NothingFoundTree(machine.lookedFor.lines, true).size());
  EXPECT_EQ(view.tree.front().name, machine.lookedFor.lines.front());
  EXPECT_EQ(view.lines, StartingPreview());
  EXPECT_FALSE(view.focus);
  EXPECT_TRUE(messages.shown.empty());
  window.Start();
  EXPECT_EQ(machine.detections, 1);

  // Without a card Preview and Save only switch views, silently.
  window.Preview();
  window.Save();
  EXPECT_EQ(Taken(), (Steps{"preview", "preview"}));
  EXPECT_EQ(view.focus, MainButton::Save);
  EXPECT_EQ(machine.builds, 0);
  EXPECT_TRUE(dialog.opened.empty());
  EXPECT_TRUE(messages.shown.empty());
}

TEST_F(PresenterTest, BanksRedrawsTheTreeOnlyWhenTheListingChanged) {
  TMainPresenter& window = Open();
  // Here "lines" comes with an empty list, not with null: the starting preview is cleared once
  // cards are found.
  EXPECT_EQ(Taken(), (Steps{"example", "hint", "lines", "banks", "banks", "lines", "tree", "marks"}));
  EXPECT_TRUE(view.lines.empty());
  ASSERT_EQ(view.tree.size(), 2u);
  EXPECT_EQ(view.tree[1].banks, (std::vector<std::string>{"1000 - /sf2/big drums.sf2"}));

  window.Preview();
  Taken();
  window.Banks();
  EXPECT_EQ(Taken(), (Steps{"banks"}));
  EXPECT_EQ(view.focus, MainButton::Banks);
  window.Preview();
  EXPECT_EQ(machine.builds, 1) << "an unchanged listing keeps the preview";

  // Banks detects again and finds the second card's new bank. The text already built is then out
  // of date, although the mode has not changed.
  machine.cards[1].banks.push_back({4, "/sf2/tr808.sf2"});
  window.Banks();
  EXPECT_EQ(view.tree.at(1).banks.size(), 2u);
  window.Preview();
  EXPECT_EQ(machine.builds, 2) << "a changed listing builds anew in the same mode";
}

TEST_F(PresenterTest, PreviewBuildsOnlyForANewModeOrAnEmptyList) {
  TMainPresenter& window = Open();
  Taken();
  // The counts run on from case to case. Just the last mode's text is kept, so going back to
  // DrumBanks after AutoDrums is build 3, not a return to the text of build 1.
  const struct {
    NoteNameMode mode;
    int builds;
  } steps[] = {{NoteNameMode::DrumBanks, 1}, {NoteNameMode::DrumBanks, 1}, {NoteNameMode::AutoDrums, 2}, {NoteNameMode::AutoDrums, 2}, {NoteNameMode::DrumBanks, 3}, {NoteNameMode::Multilayered, 4}};
  for (const auto& step : steps) {
    view.mode = step.mode;
    window.Preview();
    EXPECT_EQ(machine.builds, step.builds);
    EXPECT_EQ(view.lines, (std::vector<std::string>{"mode " + std::to_string(static_cast<int>(step.mode))}));
    EXPECT_EQ(view.focus, MainButton::Preview);
  }
  // A build lets go of the lines first, runs busy, then shows and marks.
  view.mode = NoteNameMode::AutoDrums;
  // Multilayered was built last, so the mode just set forces a build; the older steps are cleared
  // to leave that build's own.
  Taken();
  window.Preview();
  EXPECT_EQ(Taken(), (Steps{"preview", "no lines", "busy", "lines", "collisions"}));
  EXPECT_EQ(ScriptedView::busy, 0);
}

TEST_F(PresenterTest, AFailedOrEmptyBuildIsBuiltAgainAndSavesNothing) {
  bool fail = true;
  int busyDuringBuild = 0;
  // The captures are references, so the test can flip fail between commands. The busy count is
  // read before the throw, so it is known for the failing build too.
  machine.build = [&](NoteNameMode mode) -> BuiltText {
    busyDuringBuild = ScriptedView::busy;
    if (fail) throw std::runtime_error("Bank file is corrupted");
    return BuiltText(mode == NoteNameMode::DrumBanks ? "" : "text\r\n");
  };
  TMainPresenter& window = Open();
  // Handle runs the command and turns the build's exception into the message box checked below, so
  // the test goes on.
  window.Handle([&] { window.Save(); });
  EXPECT_EQ(busyDuringBuild, 1);
  EXPECT_EQ(ScriptedView::busy, 0) << "the busy scope ends with a failing build";
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(messages.shown[0].kind, BoxKind::Exception);
  EXPECT_TRUE(view.lines.empty());
  EXPECT_TRUE(dialog.opened.empty());

  // Nothing defined: the warning each time, and no dialog.
  fail = false;
  window.Preview();
  window.Save();
  // The failed build is 1, Preview's is 2 and Save's is 3: a result without lines is not kept,
  // though the mode stays the same.
  EXPECT_EQ(machine.builds, 3);
  ASSERT_EQ(messages.shown.size(), 3u);
  EXPECT_EQ(messages.shown[1].kind, BoxKind::Warning);
  EXPECT_EQ(messages.shown[2].text, std::string(NothingToDefineMessage) + "\nNo patch is named at a bank number above 128 or below 0: bank 1000 of SB AWE32 MIDI Synth [620]");
  EXPECT_TRUE(dialog.opened.empty());
  EXPECT_EQ(view.focus, MainButton::Save);

  view.mode = NoteNameMode::AutoDrums;
  window.Save();
  EXPECT_EQ(machine.builds, 4);
  ASSERT_EQ(dialog.opened.size(), 1u) << "a build that shows lines opens the dialog";
  EXPECT_EQ(view.lines, (std::vector<std::string>{"text"}));
}

TEST_F(PresenterTest, CopyTakesTheShownViewsText) {
  machine.build = [](NoteNameMode) { return BuiltText("a\nb\r\n"); };
  TMainPresenter& window = Open();
  window.Copy();
  // Bank numbers are padded to three digits, so 0 becomes 000, while 1000 keeps its four.
  EXPECT_EQ(view.clipboard,
            "SB AWE64 Gold [660]\r\n  000 - /sf2/synthgm.sf2\r\n  001 - /sf2/pads.sf2\r\n"
            "SB AWE32 MIDI Synth [620]\r\n  1000 - /sf2/big drums.sf2\r\n");
  window.Preview();
  window.Copy();
  EXPECT_EQ(view.clipboard, "a\r\nb\r\n");
}

TEST(NearestNode, StaysInsideTheTree) {
  const std::vector<TreeCard> tree = {{"A", {"0", "1"}, {}}, {"B", {}, {}}};
  // A bank of -1 stands for the card itself. {0, 5} stops at A's last bank, 1; {1, 3} falls back
  // to B itself, which has no banks; {-2, 0} goes to the last card, not the first, and so also
  // ends at {1, -1}.
  const struct {
    TreePlace place;
    std::optional<TreePlace> node;
  } cases[] = {
      {{0, 1}, TreePlace{0, 1}}, {{0, 5}, TreePlace{0, 1}},  {{0, -1}, TreePlace{0, -1}},
      {{7, -1}, TreePlace{1, -1}}, {{1, 3}, TreePlace{1, -1}}, {{-2, 0}, TreePlace{1, -1}},
  };
  for (const auto& c : cases) {
    const std::optional<TreePlace> node = NearestNode(tree, c.place);
    ASSERT_EQ(node.has_value(), c.node.has_value());
    EXPECT_EQ(node->card, c.node->card) << c.place.card << "," << c.place.bank;
    EXPECT_EQ(node->bank, c.node->bank) << c.place.card << "," << c.place.bank;
  }
  EXPECT_FALSE(NearestNode({}, {0, 0}));
}
