// The real message boxes and save dialog as the window opens them.

#include <QComboBox>
#include <QTemporaryDir>
#include <QTest>

#include <QApplication>
#include <QLabel>
#include <QTextDocument>
#include <QTimer>

#include "qt/BuildProgressDialog.h"
#include "qt/MessageBoxes.h"
#include "qt/SaveFileDialog.h"
#include "qt/UserCardDialogs.h"
#include "tests/support/ScriptedPrompt.h"

namespace {

// What a label shows of its text: in Qt's automatic format, rich text when
// the text looks like markup.
QString Shown(const QLabel* label) {
  const Qt::TextFormat format = label->textFormat();
  if (format == Qt::PlainText || (format == Qt::AutoText && !Qt::mightBeRichText(label->text()))) return label->text();
  QTextDocument document;
  // Reading the text as markup drops the tags, so a label that took "<b>y</b>" for rich text gives
  // "y" here and fails the comparison with the full text.
  document.setHtml(label->text());
  return document.toPlainText();
}

// What the labels of the next modal dialog show; the dialog is then closed.
QStringList ShownInNextDialog(QStringList& shown) {
  // Call this before opening the dialog, as the dialog blocks its caller. The timer fires inside
  // the dialog's own event loop and fills the caller's list, which must still exist then; the
  // returned copy is made earlier and lacks the new texts.
  QTimer::singleShot(0, [&shown] {
    QWidget* dialog = QApplication::activeModalWidget();
    // With no modal dialog open the list stays empty, and the caller's comparison fails.
    if (!dialog) return;
    for (const QLabel* label : dialog->findChildren<QLabel*>())
      if (!label->text().isEmpty() && label->pixmap().isNull()) shown << Shown(label);
    // Closing ends the dialog's loop; without it the call that opened the dialog would never
    // return.
    dialog->close();
  });
  return shown;
}

// The name has a tag, quotes and an ampersand but no closing tag, whose slash would split the file
// name when the path is cut to its last part.
const std::string MarkedName = "<h1 style=\"color\">Big & <b>co.sf2";
const std::string MarkedPath = "/sf2/" + MarkedName;

}  // namespace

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
      // The text holds both a tag and a line break; the plain text format is what keeps the tag
      // visible instead of making the letter bold.
      const auto box = MessageBoxes::Make(c.kind, "Can't save file /x/<b>y</b>.ins\nCheck");
      QCOMPARE(box->windowTitle(), c.caption);
      QCOMPARE(box->icon(), c.icon);
      QCOMPARE(box->standardButtons(), c.buttons);
      QCOMPARE(box->text(), QString("Can't save file /x/<b>y</b>.ins\nCheck"));
      QCOMPARE(box->textFormat(), Qt::PlainText);
    }
  }

  // A bank file's path with markup in it shows as it is wherever a label
  // would read markup: the user's cards' questions and the build's progress.
  void pathsWithMarkupShowAsTheyAre() {
    QWidget window;
    QtUserCardDialogs dialogs(&window);
    QStringList shown;
    ShownInNextDialog(shown);
    dialogs.AskText("Bank number", "MIDI bank number of " + MarkedPath + ":", "0");
    QCOMPARE(shown, QStringList{QString::fromStdString("MIDI bank number of " + MarkedPath + ":")});
    // The helper appends to the list, so the first dialog's texts have to go before the second is
    // read.
    shown.clear();
    ShownInNextDialog(shown);
    dialogs.Confirm("Remove " + MarkedPath + "?");
    QCOMPARE(shown, QStringList{QString::fromStdString("Remove " + MarkedPath + "?")});

    ScriptedPrompt messages;
    // The moment of zero makes the dialog at the first step. It does not block, so its label is
    // read directly, and it shows the file name without the folder.
    BuildProgressDialog progress(&window, messages, std::chrono::milliseconds(0));
    progress.Progress(1, 2, MarkedPath);
    const QLabel* label = progress.Dialog().findChild<QLabel*>();
    QVERIFY(label);
    QCOMPARE(Shown(label), QString::fromStdString("Reading bank 1 of 2\n" + MarkedName));
  }

  void saveDialogOpensWithItsSettings() {
    TSaveDialogState state;
    state.initialFolder = "/tmp/";
    const auto dialog = SaveFileDialog::Make(state);
    QCOMPARE(dialog->acceptMode(), QFileDialog::AcceptSave);
    QCOMPARE(dialog->defaultSuffix(), QString("ins"));
    QCOMPARE(dialog->nameFilters(),
             QStringList({"Cakewalk Instrument Files (*.ins)", "MIDI Name Documents (*.midnam)",
                          "REAPER Bank Files (*.reabank)", "MusE Instrument Definitions (*.idf)", "All Files (*)"}));
    QCOMPARE(dialog->selectedNameFilter(), QString("Cakewalk Instrument Files (*.ins)"));
    // A double negative: with the option off, the dialog asks before a file is overwritten.
    QVERIFY(!dialog->testOption(QFileDialog::DontConfirmOverwrite));
    QCOMPARE(dialog->directory().absolutePath(), QString("/tmp"));

    // The initial folder is still /tmp/, so this shows that a folder in the file name goes before
    // it.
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
    // The type list is looked up below as a widget of Qt's own dialog; a native dialog would have
    // no such child.
    dialog->setOption(QFileDialog::DontUseNativeDialog);
    QCOMPARE(dialog->selectedNameFilter(), QString("REAPER Bank Files (*.reabank)"));
    QCOMPARE(dialog->defaultSuffix(), QString("reabank"));

    dialog->show();
    auto* const types = dialog->findChild<QComboBox*>("fileTypeCombo");
    QVERIFY(types);
    // Setting the index from code does not send the signals that a user's click does, so both are
    // sent by hand. The index follows the order of the filters: 0 ins, 1 midnam, 2 reabank, 3 idf,
    // 4 all files.
    types->setCurrentIndex(1);
    emit types->activated(1);  // as a click on the entry
    emit types->textActivated(types->itemText(1));
    QCOMPARE(dialog->defaultSuffix(), QString("midnam"));
    dialog->selectFile("cards.midnam");
    // The choice is read from the open dialog, without accepting it, so one dialog can serve all
    // the cases that follow.
    const SaveChoice chosen = SaveFileDialog::Chosen(*dialog);
    QCOMPARE(QString::fromStdString(chosen.path), folder.filePath("cards.midnam"));
    QVERIFY(chosen.type == SaveType::Midnam);

    types->setCurrentIndex(3);
    emit types->activated(3);
    emit types->textActivated(types->itemText(3));
    QCOMPARE(dialog->defaultSuffix(), QString("idf"));
    dialog->selectFile("cards.idf");
    QVERIFY(SaveFileDialog::Chosen(*dialog).type == SaveType::Muse);

    types->setCurrentIndex(4);
    emit types->activated(4);
    emit types->textActivated(types->itemText(4));
    QCOMPARE(dialog->defaultSuffix(), QString("ins"));  // All Files saves .ins
    // Under All Files the typed extension gives the type, here REAPER. The bare name after it has
    // none, so it gets the default .ins and that type.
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
    // Without an extension the selected type counts again: the name gets .reabank, although x.ins
    // was chosen just before.
    dialog->selectFile("x");
    QCOMPARE(QString::fromStdString(SaveFileDialog::Chosen(*dialog).path), folder.filePath("x.reabank"));
    QVERIFY(SaveFileDialog::Chosen(*dialog).type == SaveType::Reaper);
  }
};

QTEST_MAIN(DialogsTest)
#include "DialogsTest.moc"
