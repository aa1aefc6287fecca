// The real message boxes and save dialog as the window opens them.

#include <QComboBox>
#include <QTemporaryDir>
#include <QTest>

#include "qt/MessageBoxes.h"
#include "qt/SaveFileDialog.h"

class DialogsTest final : public QObject {
  Q_OBJECT

 private slots:
  void messageBoxesHaveTheirCaptionsAndButtons() {
    const struct {
      BoxKind kind;
      QString caption;
      QMessageBox::Icon icon;
      QMessageBox::StandardButtons buttons;
    } cases[] = {
        {BoxKind::Question, "Warning", QMessageBox::Warning, QMessageBox::Yes | QMessageBox::Abort},
        {BoxKind::Error, "Error", QMessageBox::Critical, QMessageBox::Ok},
        {BoxKind::Warning, "Warning", QMessageBox::Warning, QMessageBox::Ok},
        {BoxKind::Exception, "Bankscriber for Win95/98", QMessageBox::Critical, QMessageBox::Ok},
    };
    for (const auto& c : cases) {
      const auto box = MessageBoxes::Make(c.kind, "Can't save file /x/<b>y</b>.ins\nCheck");
      QCOMPARE(box->windowTitle(), c.caption);
      QCOMPARE(box->icon(), c.icon);
      QCOMPARE(box->standardButtons(), c.buttons);
      QCOMPARE(box->text(), QString("Can't save file /x/<b>y</b>.ins\nCheck"));
      QCOMPARE(box->textFormat(), Qt::PlainText);
    }
  }

  void saveDialogOpensWithItsSettings() {
    TSaveDialogState state;
    state.initialFolder = "/tmp/";
    const auto dialog = SaveFileDialog::Make(state);
    QCOMPARE(dialog->acceptMode(), QFileDialog::AcceptSave);
    QCOMPARE(dialog->defaultSuffix(), QString("ins"));
    QCOMPARE(dialog->nameFilters(),
             QStringList({"Cakewalk Instrument Files (*.ins)", "MIDI Name Documents (*.midnam)",
                          "REAPER Bank Files (*.reabank)", "All Files (*)"}));
    QCOMPARE(dialog->selectedNameFilter(), QString("Cakewalk Instrument Files (*.ins)"));
    QVERIFY(!dialog->testOption(QFileDialog::DontConfirmOverwrite));
    QCOMPARE(dialog->directory().absolutePath(), QString("/tmp"));

    state.fileName = "/var/Bankdump.ins";
    QCOMPARE(SaveFileDialog::Make(state)->directory().absolutePath(), QString("/var"));
  }

  // The dialog opens on the type chosen last; choosing another type makes
  // its extension the default one and gives that type.
  void saveDialogFollowsTheTypeChosen() {
    QTemporaryDir folder;
    TSaveDialogState state;
    state.initialFolder = folder.path().toStdString() + "/";
    state.fileName = "cards";
    state.type = SaveType::Reaper;
    const auto dialog = SaveFileDialog::Make(state);
    dialog->setOption(QFileDialog::DontUseNativeDialog);
    QCOMPARE(dialog->selectedNameFilter(), QString("REAPER Bank Files (*.reabank)"));
    QCOMPARE(dialog->defaultSuffix(), QString("reabank"));

    dialog->show();
    auto* const types = dialog->findChild<QComboBox*>("fileTypeCombo");
    QVERIFY(types);
    types->setCurrentIndex(1);
    emit types->activated(1);  // as a click on the entry
    emit types->textActivated(types->itemText(1));
    QCOMPARE(dialog->defaultSuffix(), QString("midnam"));
    dialog->selectFile("cards.midnam");
    const SaveChoice chosen = SaveFileDialog::Chosen(*dialog);
    QCOMPARE(QString::fromStdString(chosen.path), folder.filePath("cards.midnam"));
    QVERIFY(chosen.type == SaveType::Midnam);

    types->setCurrentIndex(3);
    emit types->activated(3);
    emit types->textActivated(types->itemText(3));
    QCOMPARE(dialog->defaultSuffix(), QString("ins"));  // All Files saves .ins
    dialog->selectFile("cards.reabank");
    QVERIFY(SaveFileDialog::Chosen(*dialog).type == SaveType::Reaper);
    dialog->selectFile("cards");
    QCOMPARE(QString::fromStdString(SaveFileDialog::Chosen(*dialog).path), folder.filePath("cards.ins"));
    QVERIFY(SaveFileDialog::Chosen(*dialog).type == SaveType::Ins);

    // A known extension typed wins over the type selected.
    types->setCurrentIndex(2);
    emit types->activated(2);
    emit types->textActivated(types->itemText(2));
    dialog->selectFile("x.ins");
    QCOMPARE(QString::fromStdString(SaveFileDialog::Chosen(*dialog).path), folder.filePath("x.ins"));
    QVERIFY(SaveFileDialog::Chosen(*dialog).type == SaveType::Ins);
    dialog->selectFile("x");
    QCOMPARE(QString::fromStdString(SaveFileDialog::Chosen(*dialog).path), folder.filePath("x.reabank"));
    QVERIFY(SaveFileDialog::Chosen(*dialog).type == SaveType::Reaper);
  }
};

QTEST_MAIN(DialogsTest)
#include "DialogsTest.moc"
