// The real message boxes and save dialog as the window opens them.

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
    QCOMPARE(dialog->nameFilters(), QStringList({"Cakewalk Instrument Files (*.ins)", "All Files (*)"}));
    QVERIFY(!dialog->testOption(QFileDialog::DontConfirmOverwrite));
    QCOMPARE(dialog->directory().absolutePath(), QString("/tmp"));

    state.fileName = "/var/Bankdump.ins";
    QCOMPARE(SaveFileDialog::Make(state)->directory().absolutePath(), QString("/var"));
  }
};

QTEST_MAIN(DialogsTest)
#include "DialogsTest.moc"
