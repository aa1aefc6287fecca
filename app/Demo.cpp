// The window on a demo card with real SoundFonts from Debian's packages, for
// trying the program on a machine without an AWE card. With a folder as its
// argument it writes pictures of the banks view, the preview after a build
// and the About box there, and ends.

#include <QApplication>
#include <QDir>
#include <QTimer>

#include "app/AbtBox.h"
#include "app/MainForm.h"
#include "app/MessageBoxes.h"
#include "app/ProgramIcon.h"
#include "app/SaveFileDialog.h"

namespace {

const char* const SoundFonts = "/usr/share/sounds/sf2/";

MainServices DemoServices() {
  MainServices services;
  services.makeInventory = [](Prompt&) {
    const std::string sf2 = SoundFonts;
    return std::make_unique<TAweControl>(std::vector<TCardEntry>{
        {"SB AWE32 MIDI Synth [620]",
         {{0, sf2 + "TimGM6mb.sf2"}, {1, sf2 + "Red_Zeppelin_4_LV2.sf2"}, {2, sf2 + "Black_Pearl_4_LV2.sf2"}}},
    });
  };
  services.buildText = BuildDocument;
  services.cakewalkCommand = []() -> std::optional<std::string> { return std::nullopt; };
  services.programFolder = QDir::currentPath().toStdString() + "/";
  return services;
}

bool Save(QWidget& widget, const QDir& folder, const QString& name) {
  QCoreApplication::processEvents();
  return widget.grab().save(folder.filePath(name));
}

int WriteScreenshots(TMainForm& form, TAboutBox& about, const QDir& folder) {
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
  QApplication::setApplicationName("bankscriber");
  QGuiApplication::setDesktopFileName("org.bankscriber.Bankscriber");
  QApplication::setWindowIcon(ProgramIcon());

  MessageBoxes messages;
  SaveFileDialog saveDialog;
  TMainForm mainForm(DemoServices(), messages, saveDialog);
  TAboutBox aboutBox;
  mainForm.SetAboutBox(&aboutBox);
  mainForm.show();
  if (argc < 2) return application.exec();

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
