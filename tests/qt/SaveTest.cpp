// Save .INS: the dialog's settings and memory, the first folder, and a save
// that writes the whole file or leaves the old one as it was.

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <fstream>
#include <sstream>

#include "Fakes.h"
#include "ins/DocumentBuilder.h"
#include "ins/MidnamText.h"
#include "tests/support/FileSizeLimit.h"

namespace {

// Binary mode keeps the CR LF pairs visible to the comparisons. A file that can't be opened reads
// as an empty string.
std::string Read(const QString& path) {
  std::ifstream file(path.toStdString(), std::ios::binary);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

// The stream is a temporary, so the file is flushed and closed when the statement ends, before the
// window looks at it. An existing file is replaced.
void Write(const QString& path, const std::string& text) {
  std::ofstream(path.toStdString(), std::ios::binary) << text;
}

struct SavingForm {
  FakeMachine machine;
  ScriptedMessages messages;
  ScriptedSaveDialog dialog;
  std::unique_ptr<TMainForm> form;
  std::string cardsFile, registryFile;
  // Empty unless a test sets it before Open, and then it takes the place of the fake build, whose
  // counter no longer moves.
  BuildText realBuild;  // the real builder in place of the machine's text

  SavingForm() {
    machine.cards = DemoCards;
    // The line ends are uneven on purpose: a bare LF after the head and a blank line at the end. A
    // saved file has CR LF throughout and no blank line at the end, so it can't be this text
    // passed on unchanged.
    machine.build = [](NoteNameMode) { return std::string("; head\n[A]\r\n0=Piano\r\n\r\n"); };
  }
  // Apart from the constructor, so that a test can first set the cards, the paths and the builder;
  // what is changed in those members later does not reach the services.
  void Open() {
    MainServices services = machine.Services();
    services.userCardsFile = cardsFile;
    services.registryFile = registryFile;
    if (realBuild) services.buildText = realBuild;
    form = std::make_unique<TMainForm>(std::move(services), messages, dialog);
    form->Start();
    form->show();
    form->activateWindow();
  }
};

}  // namespace

class SaveTest final : public QObject {
  Q_OBJECT

 private slots:
  void savesTheShownLinesAndRemembersTheName() {
    QTemporaryDir folder;
    SavingForm saving;
    saving.machine.cakewalkCommand = "\"C:\\Program Files\\Cakewalk\\wkwin.exe\" \"%1\"";
    saving.Open();
    TMainForm& form = *saving.form;
    QVERIFY(QTest::qWaitForWindowActive(&form));
    const QString target = folder.filePath("Bankdump.ins");

    // Cancel: nothing written, the preview view shown.
    QTest::mouseClick(form.btnSave, Qt::LeftButton);
    // No file name is queued, which the scripted dialog treats as Cancel.
    QCOMPARE(saving.dialog.opened.size(), size_t(1));
    QCOMPARE(saving.dialog.opened[0].fileName, std::string("Bankdump.ins"));
    // The folder is the registered command cut off after its last backslash; the opening quote
    // stays in front.
    QCOMPARE(saving.dialog.opened[0].initialFolder, std::string("\"C:\\Program Files\\Cakewalk\\"));
    // The three rows are "; head", "[A]" and "0=Piano"; the blank line at the end of the built
    // text is not one of them.
    QCOMPARE(form.PreviewText->model()->rowCount(), 3);
    QVERIFY(form.AweTree->isHidden());
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files).size(), 0);

    saving.dialog.nextFileNames.push_back(target.toStdString());
    QTest::mouseClick(form.btnSave, Qt::LeftButton);
    QCOMPARE(Read(target), std::string("; head\r\n[A]\r\n0=Piano\r\n"));
    QVERIFY(saving.messages.shown.empty());
    // The cancelled Save had already built the preview, and this one wrote the same lines. The
    // folder was not looked up again either, although no file had been saved yet.
    QCOMPARE(saving.machine.builds, 1);
    QCOMPARE(saving.machine.cakewalkLookups, 1);

    // The next Save offers the chosen name and looks the folder up no more.
    QTest::mouseClick(form.btnSave, Qt::LeftButton);
    // What is remembered is the full path and not just the name, so the dialog opens where the
    // last file went.
    QCOMPARE(saving.dialog.opened.back().fileName, target.toStdString());
    QCOMPARE(saving.machine.cakewalkLookups, 1);
    QCOMPARE(saving.machine.builds, 1);
    QCOMPARE(QApplication::focusWidget(), form.btnSave);
  }

  // Each type writes its own format from the document of the Preview shown;
  // the list and Copy all stay the .ins text, and nothing is built again.
  void savesTheTypeChosenFromThePreviewsDocument() {
    const std::string timGM = "/usr/share/sounds/sf2/TimGM6mb.sf2";
    if (!QFileInfo::exists(QString::fromStdString(timGM))) QSKIP("needs timgm6mb-soundfont");
    QTemporaryDir folder;
    SavingForm saving;
    saving.machine.cards = {{"SB AWE32 MIDI Synth [620]", {{0, timGM}}}};
    int builds = 0;
    // Wraps the real builder to count its calls, because the machine's own counter only sees the
    // fake build.
    saving.realBuild = [&builds](const CardInventory& cards, Prompt& prompt, NoteNameMode mode) {
      ++builds;
      return BuildDocument(cards, prompt, mode);
    };
    saving.Open();
    TMainForm& form = *saving.form;
    const std::string ins = folder.filePath("cards.ins").toStdString();
    const std::string midnam = folder.filePath("cards.midnam").toStdString();
    const std::string reabank = folder.filePath("cards.reabank").toStdString();
    // The clicks below take these choices in order, one each; the first has no type given and is
    // written as .ins.
    saving.dialog.nextFileNames = {SaveChoice(ins), SaveChoice(midnam, SaveType::Midnam),
                                   SaveChoice(reabank, SaveType::Reaper)};
    for (int i = 0; i < 3; ++i) QTest::mouseClick(form.btnSave, Qt::LeftButton);

    QVERIFY(saving.messages.shown.empty());
    QCOMPARE(builds, 1);
    // Read after all three saves and still equal to the .ins file, so writing the other formats
    // did not change the text of the preview.
    const std::string shown = saving.form->Commands().CopyText(false);
    QCOMPARE(Read(QString::fromStdString(ins)), shown);
    ScriptedMessages quiet;
    // Built a second time outside the window, from the same cards and in the mode the window last
    // used, to have something independent to compare the files with.
    const InstrumentDocument document =
        *DocumentBuilder(saving.machine.cards, quiet).BuildDocument(saving.form->Commands().LastMode());
    QCOMPARE(Read(QString::fromStdString(midnam)), MidnamText(document));
    // The first entry is the bank file itself and the rest are the files beside it, hence the size
    // less one in the caption and the loop that starts at 1.
    const std::vector<NamedText> reaper = ReaperFiles(document, reabank);
    QCOMPARE(Read(QString::fromStdString(reabank)), reaper.front().text);
    // The caption says where the last save went, and how many files beside it.
    QCOMPARE(form.windowTitle(), QString::fromStdString(std::string(MainCaption) + " - saved " + reabank + " and " +
                                                        std::to_string(reaper.size() - 1) + " note-name files beside it"));
    QVERIFY(reaper.size() > 1);  // the drum kit's note names go beside the bank file
    for (std::size_t i = 1; i < reaper.size(); ++i)
      QCOMPARE(Read(folder.filePath(QString::fromStdString(reaper[i].fileName))), reaper[i].text);
    QCOMPARE(form.PreviewText->model()->rowCount(), saving.form->Commands().Lines().Count());
    // The third dialog opened with Midnam, the type chosen in the second. Its own choice, Reaper,
    // was made only after it had opened.
    QCOMPARE(saving.dialog.opened.back().type, SaveType::Midnam);
  }

  void firstFolderIsTheDocumentsWithoutTheKeyAndIsLookedUpWhileEmpty() {
    SavingForm withoutKey;
    withoutKey.Open();
    QTest::mouseClick(withoutKey.form->btnSave, Qt::LeftButton);
    // Without a registered command the folder comes from the machine's documents folder.
    QCOMPARE(withoutKey.dialog.opened.at(0).initialFolder, std::string("/home/me/Documents/"));

    SavingForm bareCommand;
    // There is no backslash in this command, so nothing is left of it as a folder.
    bareCommand.machine.cakewalkCommand = "wkwin.exe %1";
    bareCommand.Open();
    QTest::mouseClick(bareCommand.form->btnSave, Qt::LeftButton);
    QTest::mouseClick(bareCommand.form->btnSave, Qt::LeftButton);
    QCOMPARE(bareCommand.dialog.opened.at(1).initialFolder, std::string(""));
    // An empty folder isn't kept, so the second Save looks again; in the test above a folder that
    // was found needed one lookup for three saves.
    QCOMPARE(bareCommand.machine.cakewalkLookups, 2);
  }

  void aTargetThatCannotBeWrittenWarnsAndKeepsWhatWasThere() {
    QTemporaryDir folder;
    SavingForm saving;
    saving.Open();
    TMainForm& form = *saving.form;
    const QString directory = folder.filePath("taken.ins");
    // A folder stands where the file should go, with a file inside that would be lost if the save
    // replaced it.
    QVERIFY(QDir().mkdir(directory));
    Write(directory + "/inside.txt", "kept");
    const QString missing = folder.filePath("missing/Bankdump.ins");

    // The system's reason follows on a line of its own.
    const std::pair<QString, std::string> cases[] = {{directory, "Is a directory"},
                                                     {missing, "No such file or directory"}};
    for (const auto& [target, reason] : cases) {
      // Emptied for each target, so that the count of 1 belongs to this save alone.
      saving.messages.shown.clear();
      saving.dialog.nextFileNames.push_back(target.toStdString());
      QTest::mouseClick(form.btnSave, Qt::LeftButton);
      QCOMPARE(saving.messages.shown.size(), size_t(1));
      QCOMPARE(saving.messages.shown[0].kind, BoxKind::Warning);
      QCOMPARE(saving.messages.shown[0].text, "Can't save file " + target.toStdString() +
                                                  "\nCheck if the disk is full or write-protected\n" + reason);
    }
    QCOMPARE(Read(directory + "/inside.txt"), std::string("kept"));
    QVERIFY(!QFileInfo::exists(folder.filePath("missing")));
    // Hidden files are listed too, so a temporary file left behind would be noticed. taken.ins is
    // a folder and is not counted.
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden).size(), 0);
  }

  void neverSavesOverABankFileTheTextIsBuiltFrom() {
    QTemporaryDir folder;
    const QString bank = folder.filePath("drums.sf2");
    // These bytes are no real SoundFont, but the fake build never opens the file; only its path in
    // the card matters.
    Write(bank, "RIFF bank bytes");
    QVERIFY(QFile::link(bank, folder.filePath("link.ins")));
    SavingForm saving;
    saving.machine.cards = {{"SB AWE64 Gold [660]", {{0, bank.toStdString()}}}};
    saving.Open();
    // The bank is tried by its own path and through a link with a harmless name, so comparing the
    // paths as text would miss the second. The message names the chosen target first and then the
    // bank as the card lists it.
    for (const QString& target : {bank, folder.filePath("link.ins")}) {
      saving.messages.shown.clear();
      saving.dialog.nextFileNames.push_back(target.toStdString());
      QTest::mouseClick(saving.form->btnSave, Qt::LeftButton);
      QCOMPARE(saving.messages.shown.size(), size_t(1));
      QCOMPARE(saving.messages.shown[0].kind, BoxKind::Error);
      QCOMPARE(saving.messages.shown[0].text, "Can't save file " + target.toStdString() + "\nIt is the bank file " +
                                                  bank.toStdString() + ", which the text is built from");
    }
    QCOMPARE(Read(bank), std::string("RIFF bank bytes"));
    // The two entries are the bank and the link to it: neither was replaced and nothing was added.
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden).size(), 2);
  }

  void neverSavesOverTheCardsFileOrTheRegistryFile() {
    QTemporaryDir folder;
    SavingForm saving;
    // Both paths have to be set before Open, which hands them to the window's services.
    saving.cardsFile = folder.filePath("cards.ini").toStdString();
    saving.registryFile = folder.filePath("system.reg").toStdString();
    const std::string cards = "[Mine]\r\n0=/sf2/mine.sf2\r\n";
    Write(QString::fromStdString(saving.cardsFile), cards);
    Write(QString::fromStdString(saving.registryFile), "REGEDIT4\r\n");
    QVERIFY(QFile::link(QString::fromStdString(saving.cardsFile), folder.filePath("link.ins")));
    saving.Open();
    // Each target is paired with what the message must call it; for the link that is the cards
    // file behind it and not the link.
    const std::pair<QString, std::string> cases[] = {
        {QString::fromStdString(saving.cardsFile), "cards file " + saving.cardsFile},
        {folder.filePath("link.ins"), "cards file " + saving.cardsFile},
        {QString::fromStdString(saving.registryFile), "registry file " + saving.registryFile},
    };
    for (const auto& [target, what] : cases) {
      saving.messages.shown.clear();
      saving.dialog.nextFileNames.push_back(target.toStdString());
      QTest::mouseClick(saving.form->btnSave, Qt::LeftButton);
      QCOMPARE(saving.messages.shown.size(), size_t(1));
      QCOMPARE(saving.messages.shown[0].text,
               "Can't save file " + target.toStdString() + "\nIt is the " + what + ", which the text is built from");
    }
    QCOMPARE(Read(QString::fromStdString(saving.cardsFile)), cards);
    QCOMPARE(Read(QString::fromStdString(saving.registryFile)), std::string("REGEDIT4\r\n"));
  }

  void aWriteThatFailsHalfwayKeepsTheOldFileWhole() {
    QTemporaryDir folder;
    SavingForm saving;
    // The text comes to 4098 bytes, far above the limit of 1000 below, so the write breaks off
    // partway.
    saving.machine.build = [](NoteNameMode) { return std::string(4096, 'x') + "\r\n"; };
    saving.Open();
    const QString target = folder.filePath("Bankdump.ins");
    Write(target, "old text\r\n");
    saving.dialog.nextFileNames.push_back(target.toStdString());
    {
      // The inner block keeps the limit to the one click, so that it is gone before the test reads
      // the results.
      const FileSizeLimit full(1000);
      QTest::mouseClick(saving.form->btnSave, Qt::LeftButton);
    }
    QCOMPARE(saving.messages.shown.size(), size_t(1));
    QCOMPARE(saving.messages.shown[0].kind, BoxKind::Warning);
    QCOMPARE(Read(target), std::string("old text\r\n"));
    // The old file is the only entry, hidden ones included, so the part that did get written was
    // cleared away.
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList({"Bankdump.ins"}));
  }
};

QTEST_MAIN(SaveTest)
#include "SaveTest.moc"
