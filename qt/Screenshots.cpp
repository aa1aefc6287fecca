// Pictures of what a user sees: the window on the machine's cards, as the
// program finds them, written to the folder given as the argument: the banks
// view, the user's own card and its menu, the preview after a build and the
// About box.

#include <QApplication>
#include <QDir>
#include <QTimer>

#include "qt/AboutBox.h"
#include "qt/Application.h"
#include "qt/MachineServices.h"
#include "qt/MainForm.h"
#include "qt/MessageBoxes.h"
#include "qt/SaveFileDialog.h"

namespace {

bool Save(QWidget& widget, const QDir& folder, const QString& name) {
  QCoreApplication::processEvents();
  return widget.grab().save(folder.filePath(name));
}

// The user's own card, the last in the tree, with the detected cards folded
// away and its menu open beside it.
bool SaveUserCard(TMainForm& form, const QDir& folder) {
  QTreeWidget* tree = form.AweTree;
  const int last = tree->topLevelItemCount() - 1;
  if (last < 0 || !form.UserCards().IsUserCard(last)) return true;
  for (int i = 0; i < last; ++i) tree->topLevelItem(i)->setExpanded(false);
  QTreeWidgetItem* bank = tree->topLevelItem(last)->child(0);
  tree->setCurrentItem(bank ? bank : tree->topLevelItem(last));
  tree->setFocus();
  bool saved = Save(form, folder, "user-card.png");
  QMenu* menu = form.CardsView->TreeMenu;
  menu->popup(tree->viewport()->mapToGlobal(tree->visualItemRect(tree->currentItem()).center()));
  saved = Save(*menu, folder, "user-card-menu.png") && saved;
  menu->hide();
  tree->expandAll();
  return saved;
}

int WriteScreenshots(TMainForm& form, TAboutBox& about, const QDir& folder) {
  form.Start();
  bool saved = Save(form, folder, "banks.png");
  saved = SaveUserCard(form, folder) && saved;
  form.rbAuto->setChecked(true);
  form.Handle([&] { form.Presenter().Preview(); });
  form.PreviewText->scrollToTop();
  saved = Save(form, folder, "preview.png") && saved;
  about.show();
  saved = Save(about, folder, "about.png") && saved;
  return saved ? 0 : 1;
}

}  // namespace

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  IdentifyApplication();

  MessageBoxes messages;
  SaveFileDialog saveDialog;
  if (argc < 2) return 2;
  TMainForm mainForm(MachineServices(), messages, saveDialog);
  TAboutBox aboutBox;
  mainForm.SetAboutBox(&aboutBox);
  mainForm.show();

  const QDir folder(QString::fromLocal8Bit(argv[1]));
  if (!folder.exists() && !QDir().mkpath(folder.path())) return 1;
  int status = 1;
  QTimer::singleShot(0, [&] {
    status = WriteScreenshots(mainForm, aboutBox, folder);
    application.quit();
  });
  application.exec();
  return status;
}
