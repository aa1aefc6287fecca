#include <QClipboard>
#include <QGuiApplication>
#include <QStyle>

#include "qt/BuildProgressDialog.h"
#include "qt/DisplayText.h"
#include "qt/MainForm.h"
#include "ins/INSfile.h"

namespace {

// The hourglass for the length of a build, put back however the build ends.
class WaitCursor {
 public:
  WaitCursor() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
  ~WaitCursor() { QGuiApplication::restoreOverrideCursor(); }
  WaitCursor(const WaitCursor&) = delete;
  WaitCursor& operator=(const WaitCursor&) = delete;
};

}  // namespace

void TMainForm::ShowBanksView() {
  PreviewText->hide();
  edFocus->setEnabled(false);
  AweTree->show();
}

void TMainForm::ShowPreviewView() {
  AweTree->hide();
  PreviewText->show();
  edFocus->setEnabled(true);
}

void TMainForm::DrawTree(const std::vector<TreeCard>& tree) {
  AweTree->clear();
  for (const TreeCard& card : tree) {
    auto* root = new QTreeWidgetItem(AweTree, {DisplayLine(card.name)});
    if (!card.source.empty()) {
      // A software synthesizer's card: marked, with the file it was read from.
      const int size = style()->pixelMetric(QStyle::PM_SmallIconSize);
      root->setIcon(0, QIcon(style()->standardIcon(QStyle::SP_MediaVolume).pixmap(size)));
      root->setToolTip(0, DisplayText(SynthCardTip(card.source)));
    }
    for (const std::string& bank : card.banks) new QTreeWidgetItem(root, {DisplayLine(bank)});
  }
}

// Banks that two files of one card define are no reason for a box: the cards
// are marked in the tree, and the preview's tool tip lists them.
void TMainForm::MarkCollisions() {
  const auto& warnings = commands_.CollisionWarnings();
  QStringList all;
  const int size = style()->pixelMetric(QStyle::PM_SmallIconSize);
  const QIcon mark(style()->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(size));
  for (std::size_t i = 0; i < warnings.size() && static_cast<int>(i) < AweTree->topLevelItemCount(); ++i) {
    if (warnings[i].empty()) continue;
    QStringList lines;
    for (const std::string& warning : warnings[i]) lines << DisplayText(warning);
    all << lines;
    QTreeWidgetItem* card = AweTree->topLevelItem(static_cast<int>(i));
    card->setIcon(0, mark);
    card->setToolTip(0, lines.join('\n'));
  }
  PreviewText->setToolTip(all.join('\n'));
}

void TMainForm::ShowLines() { previewLines_->Show(&commands_.Lines()); }

// Before the commands change the lines: the view lets go of them.
void TMainForm::ClearLines() { previewLines_->Show(nullptr); }

TNoteNameMode TMainForm::NoteNameMode() const {
  if (rbDrums->isChecked()) return nmDrumBanks;
  if (rbAuto->isChecked()) return nmAutoDrums;
  return nmMultilayered;
}

void TMainForm::btnBanksClick(QObject* sender) {
  ShowBanksView();
  if (sender != this) btnBanks->setFocus();
  if (userCards_.Banks(services_.makeInventory, messages_) == BanksOutcome::Changed) RedrawTree();
}

void TMainForm::RedrawTree() {
  ShowLines();  // emptied
  DrawTree(commands_.Tree());
  CardsView->MarkInventory();
  AweTree->expandAll();
}

void TMainForm::btnPreviewClick(QObject*) {
  ShowPreviewView();
  btnPreview->setFocus();
  if (!commands_.HasCards()) return;
  const TNoteNameMode mode = NoteNameMode();
  if (commands_.PreviewIsCurrent(mode)) return;
  ClearLines();
  BuildOutcome outcome;
  {
    const WaitCursor hourglass;
    BuildProgressDialog progress(this, messages_, progressMoment_);
    outcome = commands_.Rebuild(mode, services_.buildText, progress);
  }
  ShowLines();
  MarkCollisions();
  // An empty list alone would leave the user guessing, and Save doing nothing.
  if (outcome == BuildOutcome::NothingToDefine) messages_.ShowWarning(NothingToDefineMessage);
}

void TMainForm::btnSaveClick(QObject*) {
  btnPreviewClick(this);
  btnSave->setFocus();
  const std::optional<std::string_view> text = commands_.SaveText();
  if (!text) return;
  const SaveContent content{*text, commands_.SaveDocument()};
  SaveThroughDialog(content, *commands_.Cards(), saveDialog_, services_, saveDialogLayer_, messages_);
}

void TMainForm::CopyTextItemClick(QObject*) {
  const std::string text = commands_.CopyText(!AweTree->isHidden());
  QGuiApplication::clipboard()->setText(DisplayText(text));
}
