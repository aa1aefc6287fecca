// The window over the real document builder and a real SoundFont: what the
// preview shows is what Save writes, and a bad bank file asks through the
// window's message boxes.

#include <QTemporaryDir>
#include <QTest>
#include <fstream>
#include <sstream>

#include "Fakes.h"
#include "ins/PreviewLines.h"

namespace {

// A real General MIDI SoundFont, which has to be installed at this path for the documents below to
// have patches and drum kits.
const std::string TimGM = "/usr/share/sounds/sf2/TimGM6mb.sf2";

// The lambda keeps its own copy of the cards, so each detection can make a new inventory after the
// argument is gone. The Cakewalk lookup finds no command.
MainServices RealBuild(std::vector<TCardEntry> cards) {
  MainServices services;
  services.makeInventory = [cards](Prompt&) { return std::make_unique<CardInventory>(cards); };
  services.buildText = BuildDocument;
  services.cakewalkCommand = [] { return std::optional<std::string>(); };
  return services;
}

}  // namespace

class RealBuildTest final : public QObject {
  Q_OBJECT

 private slots:
  void previewShowsAndSaveWritesTheBuiltDocument() {
    const std::vector<TCardEntry> cards = {{"SB AWE32 MIDI Synth [620]", {{0, TimGM}}}};
    ScriptedMessages messages;
    ScriptedSaveDialog dialog;
    TMainForm form(RealBuild(cards), messages, dialog);
    form.Start();
    QTemporaryDir folder;
    const std::string target = folder.filePath("Bankdump.ins").toStdString();
    dialog.nextFileNames.push_back(target);
    form.rbAuto->setChecked(true);
    QTest::mouseClick(form.btnSave, Qt::LeftButton);

    const CardInventory inventory(cards);
    ScriptedMessages quiet;
    // The expected text is built apart from the window, from the same cards and the same mode, and
    // put through PreviewLines, so it has the line ends of the list and not those of the builder.
    const std::string expected(PreviewLines(BuildDocument(inventory, quiet, NoteNameMode::AutoDrums).text).Text());
    // Binary mode, so that the CR LF pairs are compared as they were written.
    std::ifstream file(target, std::ios::binary);
    std::ostringstream written;
    written << file.rdbuf();
    QCOMPARE(written.str(), expected);
    QVERIFY(expected.find("\r\n[TimGM6mb/0]\r\n") != std::string::npos);
    QVERIFY(expected.find("\r\n[Standard (TimGM6mb)]\r\n") != std::string::npos);
    // Each line ends with one LF, so counting them gives the number of rows.
    QCOMPARE(form.PreviewText->model()->rowCount(), int(std::count(expected.begin(), expected.end(), '\n')));
    QVERIFY(messages.shown.empty());
  }

  void aMissingBankFileAsksToSkipOrAbort() {
    const std::vector<TCardEntry> cards = {{"SB AWE64 Gold [660]", {{0, TimGM}, {1, "/nowhere/missing.sf2"}}}};
    ScriptedMessages messages;
    ScriptedSaveDialog dialog;
    TMainForm form(RealBuild(cards), messages, dialog);
    form.Start();

    messages.answers = {Reply::Abort};
    QTest::mouseClick(form.btnPreview, Qt::LeftButton);
    QCOMPARE(messages.shown.size(), size_t(1));
    QCOMPARE(messages.shown[0].kind, BoxKind::Question);
    QVERIFY(QString::fromStdString(messages.shown[0].text).contains("/nowhere/missing.sf2"));
    QCOMPARE(form.PreviewText->model()->rowCount(), 0);

    // Abort left the list empty: the same mode builds again, and Yes skips.
    messages.answers = {Reply::Yes};
    QTest::mouseClick(form.btnPreview, Qt::LeftButton);
    // The second build asks once more about the same file: the first box was answered with Abort,
    // this one with Yes, and only bank 1 is left out.
    QCOMPARE(messages.shown.size(), size_t(2));
    // The rows come from the other bank, which is built although its neighbour is missing.
    QVERIFY(form.PreviewText->model()->rowCount() > 100);
  }
};

QTEST_MAIN(RealBuildTest)
#include "RealBuildTest.moc"
