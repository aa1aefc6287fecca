// Pictures of what a user sees: the window on the machine's cards, as the
// program finds them, written to the folder given as the argument: the banks
// view, the preview after a build and the About box.

#include <QApplication>
#include <QDir>
#include <QTimer>

#include "qt/AbtBox.h"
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

int WriteScreenshots(TMainForm& form, TAboutBox& about, const QDir& folder) {
  form.Start();
  bool saved = Save(form, folder, "banks.png");
  form.rbAuto->setChecked(true);
  form.Handle([&] { form.btnPreviewClick(form.btnPreview); });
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
