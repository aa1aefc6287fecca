// The main window as the presenter's view: what each of its steps does to
// the Qt widgets.

#include <QClipboard>
#include <QGuiApplication>
#include <QStyle>

#include "qt/BuildProgressDialog.h"
#include "qt/DisplayText.h"
#include "qt/MainForm.h"
#include "ins/DocumentBuilder.h"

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

void TMainForm::DrawTree(const std::vector<TreeCard>& tree, bool expanded) {
  AweTree->clear();
  for (const TreeCard& card : tree) {
    auto* root = new QTreeWidgetItem(AweTree, {DisplayLine(card.name)});
    if (!card.source.empty()) {
      // A software synthesizer's card: marked, with the file it was read from.
      const int size = style()->pixelMetric(QStyle::PM_SmallIconSize);
      root->setIcon(0, QIcon(style()->standardIcon(QStyle::SP_MediaVolume).pixmap(size)));
      root->setToolTip(0, PlainShown(DisplayText(SynthCardTip(card.source))));
    }
    for (const std::string& bank : card.banks) new QTreeWidgetItem(root, {DisplayLine(bank)});
  }
  if (expanded)
    AweTree->expandAll();
  else
    AweTree->collapseAll();
}

void TMainForm::MarkInventory() { CardsView->MarkInventory(); }

void TMainForm::AppendHint() { CardsView->AppendHint(); }

// Banks that two files of one card define are no reason for a box: the cards
// are marked in the tree, and the preview's tool tip lists them.
void TMainForm::MarkCollisions(const std::vector<std::vector<std::string>>& warnings) {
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
    card->setToolTip(0, PlainShown(lines.join('\n')));
  }
  PreviewText->setToolTip(PlainShown(all.join('\n')));
}

void TMainForm::ShowLines(const LineList* lines) { previewLines_->Show(lines); }

void TMainForm::SelectNode(TreePlace place) { CardsView->Select(place); }

void TMainForm::Focus(MainButton button) {
  switch (button) {
    case MainButton::Banks: btnBanks->setFocus(); break;
    case MainButton::Preview: btnPreview->setFocus(); break;
    case MainButton::Save: btnSave->setFocus(); break;
  }
}

NoteNameMode TMainForm::ChosenMode() const {
  if (rbDrums->isChecked()) return NoteNameMode::DrumBanks;
  if (rbAuto->isChecked()) return NoteNameMode::AutoDrums;
  return NoteNameMode::Multilayered;
}

std::unique_ptr<Prompt> TMainForm::BusyScope(ProgressKind kind) {
  return std::make_unique<BusyPrompt<WaitCursor, BuildProgressDialog>>(this, messages_, progressMoment_, kind);
}

void TMainForm::PutOnClipboard(const std::string& text) { QGuiApplication::clipboard()->setText(DisplayText(text)); }

void TMainForm::ShowCaption(const std::string& caption) { setWindowTitle(DisplayText(caption)); }
