#include <QClipboard>
#include <QGuiApplication>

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
    for (const std::string& bank : card.banks) new QTreeWidgetItem(root, {DisplayLine(bank)});
  }
}

void TMainForm::ShowLines() {
  PreviewText->clear();
  const LineList& lines = commands_.Lines();
  QStringList items;
  items.reserve(lines.Count());
  for (int i = 0; i < lines.Count(); ++i) items << DisplayLine(lines[i]);
  PreviewText->addItems(items);
}

int TMainForm::NoteNameMode() const {
  if (rbDrums->isChecked()) return nmDrumBanks;
  if (rbAuto->isChecked()) return nmAutoDrums;
  return nmMultilayered;
}

void TMainForm::btnBanksClick(QObject* sender) {
  ShowBanksView();
  if (sender != this) btnBanks->setFocus();
  if (commands_.Banks(services_.makeInventory, messages_) != BanksOutcome::Changed) return;
  PreviewText->clear();
  DrawTree(commands_.Tree());
  AweTree->expandAll();
}

void TMainForm::btnPreviewClick(QObject*) {
  ShowPreviewView();
  btnPreview->setFocus();
  if (!commands_.HasCards()) return;
  const int mode = NoteNameMode();
  if (commands_.PreviewIsCurrent(mode)) return;
  PreviewText->clear();
  const WaitCursor hourglass;
  commands_.Rebuild(mode, services_.buildText, messages_);
  ShowLines();
}

void TMainForm::btnSaveClick(QObject*) {
  btnPreviewClick(this);
  btnSave->setFocus();
  const std::optional<std::string> text = commands_.SaveText();
  if (text) SaveThroughDialog(*text, saveDialog_, services_, saveDialogLayer_, messages_);
}

void TMainForm::CopyTextItemClick(QObject*) {
  const std::string text = commands_.CopyText(!AweTree->isHidden());
  QGuiApplication::clipboard()->setText(DisplayText(text));
}
