/*
 * Runs each command as a fixed sequence of calls on the view, the commands object and the message
 * layer. Open shows the example, Start runs the first Banks, and Save goes through Preview so that
 * it writes text built in the chosen mode. The view is handed a pointer to the command object's
 * own lines, so it has to let go of them before a build changes them.
 */
#include "commands/MainPresenter.h"

// userCards_ takes its file from services_, since the parameter has been moved from by then;
// commands_ and services_ must therefore stay declared before it.
TMainPresenter::TMainPresenter(MainView& view, MainServices services, MessageLayer& messages,
                               SaveDialogLayer& saveDialog)
    : view_(view),
      services_(std::move(services)),
      messages_(messages),
      saveDialogLayer_(saveDialog),
      userCards_(commands_, services_.userCardsFile) {}

void TMainPresenter::Open() {
  view_.DrawTree(StartingTree(), false);
  view_.AppendHint();
  view_.ShowLines(&commands_.Lines());
  Handle([this] { view_.ShowBanksView(); });
}

void TMainPresenter::Start() {
  if (started_) return;
  // Set before the command runs, so that neither a failure nor a second call during it runs the
  // first Banks again.
  started_ = true;
  Handle([this] { Banks(false); });
}

void TMainPresenter::Banks(bool moveFocus) {
  view_.ShowBanksView();
  if (moveFocus) view_.Focus(MainButton::Banks);
  const BanksOutcome outcome = userCards_.Banks(services_.makeInventory, messages_);
  if (outcome == BanksOutcome::Changed) RedrawTree();
  if (outcome == BanksOutcome::NoCard) {
    // No box: the tree says what was looked for, and the hint the ways on.
    const LookedFor looked = services_.lookedFor ? services_.lookedFor() : LookedFor{};
    view_.DrawTree(NothingFoundTree(looked.lines, looked.cardSoftware), false);
    view_.AppendHint();
  }
}

void TMainPresenter::RedrawTree() {
  view_.ShowLines(&commands_.Lines());  // emptied
  view_.DrawTree(commands_.Tree(), true);
  view_.MarkInventory();
}

void TMainPresenter::Preview() {
  view_.ShowPreviewView();
  view_.Focus(MainButton::Preview);
  if (!commands_.HasCards()) return;
  const NoteNameMode mode = view_.ChosenMode();
  if (commands_.PreviewIsCurrent(mode)) return;
  view_.ShowLines(nullptr);
  BuildOutcome outcome;
  {
    // The block ends the busy scope before the lines are drawn and a warning box may open. When
    // the build throws, the scope ends too, and the view is left without lines.
    const std::unique_ptr<Prompt> progress = view_.BusyScope(ProgressKind::Reading);
    outcome = commands_.Rebuild(mode, services_.buildText, *progress);
  }
  view_.ShowLines(&commands_.Lines());
  view_.MarkCollisions(commands_.CollisionWarnings());
  // An empty list alone would leave the user guessing, and Save doing nothing.
  if (outcome == BuildOutcome::NothingToDefine) messages_.ShowWarning(NothingToDefineText(*commands_.Cards()));
}

void TMainPresenter::Save() {
  Preview();
  view_.Focus(MainButton::Save);
  const std::optional<std::string_view> text = commands_.SaveText();
  if (!text) return;
  // The content only points into the preview lines and the document, so neither may change until
  // the dialog and the writing are done.
  const SaveContent content{*text, commands_.SaveDocument()};
  if (const std::optional<Saved> saved =
          SaveThroughDialog(content, *commands_.Cards(), saveDialog_, services_, saveDialogLayer_, messages_,
                            [this] { return view_.BusyScope(ProgressKind::Writing); }))
    view_.ShowCaption(SavedCaption(*saved));
}

void TMainPresenter::Copy() { view_.PutOnClipboard(commands_.CopyText(view_.TreeShown())); }

void TMainPresenter::CardsChanged(std::optional<TreePlace> place) {
  if (!place) return;
  view_.ShowBanksView();
  RedrawTree();
  if (const std::optional<TreePlace> node = NearestNode(commands_.Tree(), *place)) view_.SelectNode(*node);
}

// Bank -1 stands for the card itself. With two cards, the second holding three banks, {5, 7}
// becomes {1, 2} and {2, -1} becomes {1, -1}, so removing the last card selects the one before it.
std::optional<TreePlace> NearestNode(const std::vector<TreeCard>& tree, TreePlace place) {
  const int cards = static_cast<int>(tree.size());
  if (cards == 0) return std::nullopt;
  const int card = place.card < 0 || place.card >= cards ? cards - 1 : place.card;
  const int banks = static_cast<int>(tree[static_cast<std::size_t>(card)].banks.size());
  if (place.bank == -1 || banks == 0) return TreePlace{card, -1};
  return TreePlace{card, place.bank < 0 || place.bank >= banks ? banks - 1 : place.bank};
}
