#pragma once
// The main window's click sequences, written once for every window: Banks,
// Preview, Save .INS and Copy all, the start, and the tree drawn again after
// the user changed a card. A window is a MainView that only shows what the
// presenter decides, in its toolkit's widgets.

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "commands/MainCommands.h"
#include "commands/MainServices.h"
#include "commands/MessageLayer.h"
#include "commands/ProgressText.h"
#include "commands/SaveCommand.h"
#include "commands/UserCardCommands.h"

// The buttons that take the focus when they are used.
enum class MainButton { Banks, Preview, Save };

class MainView {
 public:
  virtual ~MainView() = default;

  // The tree shown, edFocus disabled; or the list shown, edFocus enabled.
  virtual void ShowBanksView() = 0;
  virtual void ShowPreviewView() = 0;
  virtual bool TreeShown() const = 0;
  // Draws the tree anew, a software synthesizer's cards marked: the example
  // collapsed, an inventory expanded.
  virtual void DrawTree(const std::vector<TreeCard>& tree, bool expanded) = 0;
  // After the tree was drawn from the inventory: the user's cards marked, or
  // the hint when there is no card.
  virtual void MarkInventory() = 0;
  // Below the example: how to add bank files.
  virtual void AppendHint() = 0;
  // After a build: for each card, the banks two of its files define.
  virtual void MarkCollisions(const std::vector<std::vector<std::string>>& warnings) = 0;
  // Shows the lines; nullptr lets go of them before they change.
  virtual void ShowLines(const LineList* lines) = 0;
  // Makes the node at place current; place names a node of the drawn tree.
  virtual void SelectNode(TreePlace place) = 0;
  virtual void Focus(MainButton button) = 0;
  virtual NoteNameMode ChosenMode() const = 0;
  // For as long as the answer lives: the hourglass, and the progress a build
  // or a save reports to.
  virtual std::unique_ptr<Prompt> BusyScope(ProgressKind kind) = 0;
  virtual void PutOnClipboard(const std::string& text) = 0;
  // The window's caption, which says where the last save went.
  virtual void ShowCaption(const std::string& caption) = 0;
};

// A window's busy scope: its hourglass, then the progress prompt of a build,
// put back in the reverse order however the build ends.
template <class HourglassT, class ProgressT>
class BusyPrompt final : public Prompt {
 public:
  template <class... Args>
  explicit BusyPrompt(Args&&... progress) : progress_(std::forward<Args>(progress)...) {}

  Reply AskYesAbort(const std::string& message) override { return progress_.AskYesAbort(message); }
  void ShowError(const std::string& message) override { progress_.ShowError(message); }
  bool Progress(int bank, int count, const std::string& path) override {
    return progress_.Progress(bank, count, path);
  }

 private:
  HourglassT hourglass_;
  ProgressT progress_;
};

class TMainPresenter {
 public:
  TMainPresenter(MainView& view, MainServices services, MessageLayer& messages, SaveDialogLayer& saveDialog);

  // Fills the views with the example and shows the banks, as the window opens.
  void Open();
  // The first Banks command, once, run by the window once it has been drawn;
  // it leaves the focus where it is.
  void Start();
  bool Started() const { return started_; }

  // The commands; each may throw, and a window runs them through Handle.
  // moveFocus: the button takes the focus (not so for the first command).
  void Banks(bool moveFocus = true);
  void Preview();
  void Save();
  void Copy();
  // After the user changed a card: the banks shown and drawn anew, and the
  // node nearest place made current; nothing when nothing changed.
  void CardsChanged(std::optional<TreePlace> place);

  void Handle(const std::function<void()>& command) { HandleCommand(messages_, command); }

  const MainServices& Services() const { return services_; }
  const TMainCommands& Commands() const { return commands_; }
  TUserCardCommands& UserCards() { return userCards_; }
  const TUserCardCommands& UserCards() const { return userCards_; }
  const TSaveDialogState& SaveDialog() const { return saveDialog_; }

 private:
  // The tree drawn anew from the inventory, fully expanded; the preview empty.
  void RedrawTree();

  MainView& view_;
  MainServices services_;
  MessageLayer& messages_;
  SaveDialogLayer& saveDialogLayer_;
  TMainCommands commands_;
  TUserCardCommands userCards_;
  TSaveDialogState saveDialog_;
  bool started_ = false;
};

// Where the node nearest place lies in tree: a card or bank past the end is
// the last one, a bank of a card without banks is the card; nothing in an
// empty tree.
std::optional<TreePlace> NearestNode(const std::vector<TreeCard>& tree, TreePlace place);
