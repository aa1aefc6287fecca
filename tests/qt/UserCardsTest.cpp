// The user's own cards in the window: bank files added by a drop and by the
// tree's menu, numbered, renamed, moved and removed through the menu and the
// keys, kept across a restart, and a malformed file left as it was.

#include <QClipboard>
#include <QContextMenuEvent>
#include <QMimeData>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>
#include <fstream>
#include <sstream>
#include <sys/wait.h>

#include "Fakes.h"
#include "tests/support/ScriptedCardDialogs.h"

namespace {

// Drives a whole TMainForm on a fake machine and checks what a user would see: the tree's lines,
// the message boxes, the clipboard and the bytes of the cards file. Each test makes its own
// temporary folder and Window, sets the detected cards, and only then opens the form. Answers to
// dialogs are queued before the action that asks for them and are taken in order, so a test's
// steps cannot be swapped freely. Nodes are addressed by position, which shifts whenever a card or
// bank is moved or removed.
const std::string Fluid = "/usr/share/sounds/sf2/FluidR3_GM.sf2";
const std::string TimGM = "/usr/share/sounds/sf2/TimGM6mb.sf2";

// Binary mode keeps CR LF as it stands, so comparisons cover line ends too. A file that cannot be
// opened reads as an empty string.
std::string Read(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

// Flattens the tree in display order, each card followed by its banks indented by two spaces. An
// index into this list equals a top-level index only while no earlier item has children.
QStringList Texts(const QTreeWidget* tree) {
  QStringList texts;
  for (int i = 0; i < tree->topLevelItemCount(); ++i) {
    texts << tree->topLevelItem(i)->text(0);
    for (int j = 0; j < tree->topLevelItem(i)->childCount(); ++j) texts << "  " + tree->topLevelItem(i)->child(j)->text(0);
  }
  return texts;
}

// A window over a cards file, shown and active so that its keys work.
struct Window {
  FakeMachine machine;
  ScriptedMessages messages;
  ScriptedSaveDialog saveDialog;
  ScriptedCardDialogs dialogs;
  // Declared last so that it is destroyed first: the form uses the machine, messages and dialogs
  // above, which must outlive it.
  std::unique_ptr<TMainForm> form;

  // Detected cards and failures have to be set on the machine before this call, since Start
  // already fills the tree from them.
  void Open(const std::string& cardsFile) {
    MainServices services = machine.Services();
    services.userCardsFile = cardsFile;
    form = std::make_unique<TMainForm>(std::move(services), messages, saveDialog);
    form->Start();
    form->CardsView->SetDialogs(dialogs);
    form->show();
    form->activateWindow();
    // A failing QVERIFY returns from Open only; the test is marked failed but its next lines still
    // run.
    QVERIFY(QTest::qWaitForWindowActive(form.get()));
  }

  QTreeWidget* Tree() const { return form->AweTree; }
  // Both numbers are positions in the tree, not bank numbers: a bank shown as 005 can be Node(2,
  // 0). The card must exist when a bank is asked for, as a missing one gives a null item.
  QTreeWidgetItem* Node(int card, int bank = -1) const {
    QTreeWidgetItem* item = Tree()->topLevelItem(card);
    return bank < 0 ? item : item->child(bank);
  }
  // A key on the tree's node.
  void Key(QTreeWidgetItem* node, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    Tree()->setFocus();
    // The key is sent to the tree, not to a node, so the node has to be made current first to be
    // the one acted on.
    Tree()->setCurrentItem(node);
    QTest::keyClick(Tree(), Qt::Key(key), modifiers);
  }
  // Files dropped at a point of a widget, as a file manager drops them;
  // false when the drag was refused.
  bool Drop(QWidget* target, QPoint at, const QStringList& files) {
    QMimeData data;
    QList<QUrl> urls;
    for (const QString& file : files) urls << QUrl::fromLocalFile(file);
    data.setUrls(urls);
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &enter);
    // Qt gives no drop to a widget that refused the drag, so the drop is not sent either.
    if (!enter.isAccepted()) return false;
    QDropEvent drop(QPointF(at), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &drop);
    // Lets work that the drop queued run before the caller looks at the tree.
    QCoreApplication::processEvents();
    return drop.isAccepted();
  }
  bool DropOn(QTreeWidgetItem* node, const QStringList& files) {
    // visualItemRect answers in viewport coordinates, so the events go to the viewport rather than
    // to the tree itself. The item's parent must be expanded, or it has no rectangle.
    return Drop(Tree()->viewport(), Tree()->visualItemRect(node).center(), files);
  }
  std::string Copied() {
    // Banks is pressed first so that the copy is of the card listing, whatever was shown before.
    form->btnBanks->click();
    form->CopyTextItem->trigger();
    return QGuiApplication::clipboard()->text().toStdString();
  }
};

// bankscriber-cli's output for these arguments.
std::string Cli(const std::string& arguments) {
  const std::string out = QDir::temp().filePath("bankscriber-user-cards-cli").toStdString();
  // The arguments reach the shell unquoted, so a path with a space would be split. Output goes
  // through a file because std::system returns only the status.
  const int status = std::system((std::string(BANKSCRIBER_CLI) + " " + arguments + " >" + out).c_str());
  // A signal or a nonzero exit gives "failed", so leftover output is not mistaken for a good run.
  return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? Read(out) : "failed";
}

}  // namespace

class UserCardsTest final : public QObject {
  Q_OBJECT

 private slots:
  void droppedAndChosenFilesTakeTheNextFreeNumbers() {
    QTemporaryDir folder;
    Window window;
    window.machine.cards = DemoCards;
    // The folder "config" does not exist yet; saving the first card has to create it, as the file
    // read at the end proves.
    window.Open(folder.filePath("config/cards.ini").toStdString());
    window.form->btnPreview->click();
    QCOMPARE(window.machine.builds, 1);

    // Files that are no bank files are not taken.
    QVERIFY(!window.Drop(window.form->btnBanks, {5, 5}, {"/tmp/notes.txt"}));
    // One bank file is enough for the drop to be taken. The text file is left out and uses up no
    // number, so the files get 000 and 001, and the suffix matches in capitals too.
    QVERIFY(window.Drop(window.form->btnBanks, {5, 5}, {QString::fromStdString(Fluid), "/tmp/notes.txt", "/sf2/Kit.SBK"}));
    QVERIFY2(!window.form->AweTree->isHidden(), "a drop shows the banks");
    QCOMPARE(Texts(window.Tree()), QStringList({"SB AWE64 Gold [660]", "  000 - /sf2/synthgm.sf2", "  001 - /sf2/pads.sf2",
                                                "SB AWE32 MIDI Synth [620]", "  1000 - /sf2/big drums.sf2",
                                                "My SoundFonts", "  000 - " + QString::fromStdString(Fluid),
                                                "  001 - /sf2/Kit.SBK"}));
    // Only the user's card is marked.
    QVERIFY(!window.Node(2)->icon(0).isNull());
    QVERIFY(window.Node(2)->toolTip(0).startsWith("Your own card, kept in " + folder.filePath("config/cards.ini")));
    QVERIFY(window.Node(0)->icon(0).isNull());
    QVERIFY(window.Node(0)->toolTip(0).isEmpty());
    // The preview is built anew for the changed inventory.
    QCOMPARE(window.form->PreviewText->model()->rowCount(), 0);
    window.form->btnPreview->click();
    QCOMPARE(window.machine.builds, 2);

    // By the menu, on the user's bank: to its card, at the next free number.
    window.Tree()->setCurrentItem(window.Node(2, 0));
    window.dialogs.files.push_back({TimGM});
    window.form->CardsView->AddBankFilesItem->trigger();
    // Banks 000 and 001 are taken, so the added file becomes 002 and is made current.
    QCOMPARE(window.Node(2, 2)->text(0), "002 - " + QString::fromStdString(TimGM));
    QCOMPARE(window.Tree()->currentItem(), window.Node(2, 2));

    // A second card by the menu; a drop on it adds there, on a detected card
    // to the last user card.
    window.dialogs.texts.push_back("Drums");
    window.form->CardsView->NewCardItem->trigger();
    // The recorded question is the prompt, a colon and the text offered for editing. The offered
    // name may be one already in use; the queued "Drums" replaces it.
    QCOMPARE(window.dialogs.asked.back(), std::string("New card: My SoundFonts"));
    QVERIFY(window.DropOn(window.Node(2), {"/sf2/808.sf2"}));
    QVERIFY(window.DropOn(window.Node(0, 1), {"/sf2/909.sf3"}));
    QCOMPARE(window.Node(2, 3)->text(0), QString("003 - /sf2/808.sf2"));
    // Numbers count per card: the first bank of Drums is 000 although the other card has reached
    // 003.
    QCOMPARE(window.Node(3, 0)->text(0), QString("000 - /sf2/909.sf3"));
    QVERIFY(window.messages.shown.empty());
    // Only the user's cards are written, in tree order, with plain unpadded numbers and a blank
    // line between cards.
    QCOMPARE(Read(folder.filePath("config/cards.ini").toStdString()),
             "; Bankscriber's own cards: [card name], then N=path for each bank file at bank number N\n\n"
             "[My SoundFonts]\n0=" + Fluid + "\n1=/sf2/Kit.SBK\n2=" + TimGM + "\n3=/sf2/808.sf2\n\n"
             "[Drums]\n0=/sf2/909.sf3\n");
  }

  void renamingRenumberingMovingAndRemoving() {
    QTemporaryDir folder;
    const std::string file = folder.filePath("cards.ini").toStdString();
    // The temporary stream closes at the end of this statement, so the file is complete before the
    // window opens it.
    std::ofstream(file) << "[Mine]\n0=/a.sf2\n1=/b.sf2\n[Other]\n5=/c.sf2\n";
    Window window;
    window.machine.cards = {DemoCards[1]};
    window.Open(file);
    const QStringList before = Texts(window.Tree());

    // The detected card cannot be changed: its items are off, its keys do nothing.
    window.Tree()->setCurrentItem(window.Node(0));
    QVERIFY(!window.form->CardsView->RenameCardItem->isEnabled());
    QVERIFY(!window.form->CardsView->RemoveItem->isEnabled());
    QVERIFY(window.form->CardsView->AddBankFilesItem->isEnabled());
    window.Key(window.Node(0), Qt::Key_Delete);
    window.Key(window.Node(0, 0), Qt::Key_F2);
    QCOMPARE(Texts(window.Tree()), before);
    // The keys were ignored before any dialog was opened, not cancelled in one.
    QVERIFY(window.dialogs.asked.empty());

    // Taken in order by the three F2 presses below: the card's name, a valid bank number, then a
    // bad one holding a form feed.
    window.dialogs.texts = {"My [own] SoundFonts", "-1", "12\fx"};
    window.Key(window.Node(1), Qt::Key_F2);
    window.Key(window.Node(1, 1), Qt::Key_F2);
    QCOMPARE(window.dialogs.asked, std::vector<std::string>({"Rename card: Mine", "Bank number: 1"}));
    window.Key(window.Node(1, 1), Qt::Key_F2);
    // The form feed is shown as a visible \f, and the refused text leaves the bank at -1. The
    // bounds are those of a signed 32-bit number.
    QCOMPARE(window.messages.shown.back().text,
             std::string("Bad bank number '12\\fx': expected a whole number from -2147483648 to 2147483647"));
    window.Key(window.Node(1, 1), Qt::Key_Up, Qt::ControlModifier);
    // The moved bank stays current, so the key can be pressed again to move it further.
    QCOMPARE(window.Tree()->currentItem(), window.Node(1, 0));
    // Other moves above the renamed card and is now Node(1), which is why the next line presses
    // the key there.
    window.Key(window.Node(2), Qt::Key_Up, Qt::ControlModifier);
    window.Key(window.Node(1), Qt::Key_Up, Qt::ControlModifier);  // the detected card stays first
    // Bank -1 is displayed unsigned, as 2^32 - 1 = 4294967295. Moving changes the order only: each
    // bank keeps its number, so 4294967295 stands before 000.
    QCOMPARE(Texts(window.Tree()), QStringList({"SB AWE32 MIDI Synth [620]", "  1000 - /sf2/big drums.sf2", "Other",
                                                "  005 - /c.sf2", "My [own] SoundFonts", "  4294967295 - /b.sf2",
                                                "  000 - /a.sf2"}));

    // A bank goes at once; a card with banks only when the user says so.
    window.Key(window.Node(2, 0), Qt::Key_Delete);
    // The first answer refuses the Delete key and leaves all three cards; the second confirms the
    // menu's removal below.
    window.dialogs.answers = {false, true};
    window.Key(window.Node(1), Qt::Key_Delete);
    QCOMPARE(window.dialogs.asked.back(),
             std::string("Remove the card \"Other\" and its 1 bank file from your cards?\n"
                         "The bank files themselves stay on disk."));
    QCOMPARE(window.Tree()->topLevelItemCount(), 3);
    // Needs no new selection, because the refused card is still the current one.
    window.form->CardsView->RemoveItem->trigger();
    QCOMPARE(Texts(window.Tree()),
             QStringList({"SB AWE32 MIDI Synth [620]", "  1000 - /sf2/big drums.sf2", "My [own] SoundFonts", "  000 - /a.sf2"}));
    // Brackets inside a name are written as they are, without escaping.
    QCOMPARE(Read(file), "; Bankscriber's own cards: [card name], then N=path for each bank file at bank number N\n\n"
                         "[My [own] SoundFonts]\n0=/a.sf2\n");
    // The bad bank number gave the only box; refusing a removal shows none.
    QCOMPARE(window.messages.shown.size(), size_t(1));
  }

  void anEmptyTreeTellsHowToAddBankFiles() {
    QTemporaryDir folder;
    Window window;
    window.Open(folder.filePath("cards.ini").toStdString());
    // A cards file that does not exist counts as having no cards, not as an error.
    QVERIFY(window.messages.shown.empty());
    const QStringList hint = {"No card? Drop .sf2, .sbk or .sf3 files here,", "or right-click here: Add bank files..."};
    // The first seven lines tell what was looked for; a blank line and the two hint lines follow.
    QCOMPARE(Texts(window.Tree()).mid(7), QStringList({""}) + hint);
    QVERIFY(window.form->CardsView->AddBankFilesItem->isEnabled());
    QVERIFY(!window.form->CardsView->RemoveItem->isEnabled());
    // A right click on the hint opens the tree's menu, which still copies.
    const QPoint hintPoint = window.Tree()->visualItemRect(window.Node(8)).center();
    QContextMenuEvent click(QContextMenuEvent::Mouse, hintPoint, window.Tree()->viewport()->mapToGlobal(hintPoint));
    QApplication::sendEvent(window.Tree()->viewport(), &click);
    // The menu may appear only after further events, so this keeps processing them until it is
    // visible or the time runs out.
    QTRY_VERIFY(window.form->CardsView->TreeMenu->isVisible());
    QVERIFY(window.form->CardsView->TreeMenu->actions().contains(window.form->CopyTextItem));
    window.form->CardsView->TreeMenu->hide();

    window.dialogs.files.push_back({TimGM});
    window.Tree()->setCurrentItem(window.Node(8));
    window.form->CardsView->AddBankFilesItem->trigger();
    QCOMPARE(Texts(window.Tree()), QStringList({"My SoundFonts", "  000 - " + QString::fromStdString(TimGM)}));
    window.dialogs.answers.push_back(true);
    window.Key(window.Node(0), Qt::Key_Delete);
    // Removing the last card leaves just the hint; the list of what was looked for comes back only
    // when Banks is pressed.
    QCOMPARE(Texts(window.Tree()), hint);
    // The Banks command says again what it looked for, without a box.
    window.form->btnBanks->click();
    QVERIFY(window.messages.shown.empty());
    QCOMPARE(Texts(window.Tree()).value(0), QString("Nothing that plays SoundFonts was found. Looked for:"));
    QCOMPARE(Texts(window.Tree()).mid(7), QStringList({""}) + hint);
  }

  void theCardsAreKeptAcrossARestartAndReadAlikeByTheCommandLine() {
    QTemporaryDir folder;
    const std::string file = folder.filePath("bankscriber/cards.ini").toStdString();
    std::string copied;
    {
      // The block destroys the first window before the second opens, so whatever the second shows
      // must have come from the file.
      Window window;
      window.Open(file);
      window.Drop(window.form->Band, {5, 5}, {QString::fromStdString(TimGM), QString::fromStdString(Fluid)});
      // The name answers the new card's dialog, the number the F2 on its bank further down.
      window.dialogs.texts = {"Drums [1]", "-128"};
      window.form->CardsView->NewCardItem->trigger();
      window.DropOn(window.Node(1), {QString::fromStdString(TimGM)});
      window.Key(window.Node(1, 0), Qt::Key_F2);
      copied = window.Copied();
    }
    Window again;
    again.Open(file);
    QVERIFY(again.messages.shown.empty());
    QCOMPARE(again.Copied(), copied);
    // Bank -128 is displayed as 2^32 - 128 = 4294967168. The copied text ends its lines with CR
    // LF, and the command line must print the same bytes.
    QCOMPARE(copied, "My SoundFonts\r\n  000 - " + TimGM + "\r\n  001 - " + Fluid + "\r\nDrums [1]\r\n  4294967168 - " +
                         TimGM + "\r\n");
    QCOMPARE(Cli("--banks --cards " + file), copied);
  }

  void dropsAndKeysInsideABuildLeaveItsCardsAlone() {
    QTemporaryDir folder;
    Window window;
    window.machine.cards = DemoCards;
    window.Open(folder.filePath("cards.ini").toStdString());
    window.Drop(window.form->Band, {5, 5}, {QString::fromStdString(TimGM)});
    const QStringList tree = Texts(window.Tree());
    bool kept = false;
    // Runs inside the click on Preview, while the form is still building. The result leaves
    // through a flag because QVERIFY returns without a value and cannot stand in a function that
    // returns a string.
    window.machine.build = [&](NoteNameMode) {
      // As the build's progress hands the window its queued events.
      const CardInventory* cards = window.form->Commands().Cards();
      window.Drop(window.form->Band, {5, 5}, {QString::fromStdString(Fluid)});
      window.dialogs.answers.push_back(true);
      // Two detected cards come first, so Node(2) is the user's card, the one that could otherwise
      // be removed.
      window.Tree()->setCurrentItem(window.Node(2));
      window.form->CardsView->RemoveItem->trigger();
      window.dialogs.texts.push_back("New");
      window.form->CardsView->NewCardItem->trigger();
      // The same address means the inventory the build reads was not replaced under it.
      kept = window.form->Commands().Cards() == cards && window.form->Commands().Building();
      return std::string("built\r\n");
    };
    window.form->btnPreview->click();
    QVERIFY(kept);
    // One box for each refused try: the drop, the removal and the new card.
    QCOMPARE(window.messages.shown.size(), size_t(3));
    for (const auto& box : window.messages.shown) QCOMPARE(box.text, std::string(BuildingMessage));
    window.form->btnBanks->click();
    QCOMPARE(Texts(window.Tree()), tree);
  }

  void aFailedDetectionStillShowsTheUsersCards() {
    QTemporaryDir folder;
    const std::string file = folder.filePath("cards.ini").toStdString();
    std::ofstream(file) << "[Mine]\n0=" << TimGM << "\n";
    Window window;
    window.machine.detectionFails = true;
    window.Open(file);
    QCOMPARE(window.messages.shown.size(), size_t(1));
    QCOMPARE(window.messages.shown[0].text, std::string("Detection failed"));
    QCOMPARE(Texts(window.Tree()), QStringList({"Mine", "  000 - " + QString::fromStdString(TimGM)}));
    // The user's cards alone are enough for a build after detection has failed.
    window.form->btnPreview->click();
    QCOMPARE(window.machine.builds, 1);
  }

  void aMalformedFileIsShownAndLeftAsItWas() {
    QTemporaryDir folder;
    const std::string file = folder.filePath("cards.ini").toStdString();
    // The fourth line lacks its "=", which is the line the message must name. The CR LF ends would
    // reveal any rewriting of the file.
    const std::string malformed = "; mine\r\n[Mine]\r\n0=" + TimGM + "\r\n1 " + Fluid + "\r\n";
    std::ofstream(file, std::ios::binary) << malformed;
    Window window;
    window.machine.cards = DemoCards;
    window.Open(file);
    QCOMPARE(window.messages.shown.size(), size_t(1));
    QCOMPARE(window.messages.shown[0].kind, BoxKind::Error);
    QCOMPARE(window.messages.shown[0].text,
             file + ", line 4: expected [card name], N=path or a ; comment\n"
                    "Your own cards are left out, and the file is not changed until it is corrected.");
    QCOMPARE(window.Tree()->topLevelItemCount(), 2);

    window.Drop(window.Tree()->viewport(), {5, 5}, {QString::fromStdString(TimGM)});
    window.dialogs.texts.push_back("New");
    window.form->CardsView->NewCardItem->trigger();
    // One box from opening, one from the drop and one from the new card; neither attempt adds a
    // card or writes to the file.
    QCOMPARE(window.messages.shown.size(), size_t(3));
    QVERIFY(window.messages.shown[2].text.ends_with("\nCorrect the file, then press Banks, to change your own cards."));
    QCOMPARE(window.Tree()->topLevelItemCount(), 2);
    QCOMPARE(Read(file), malformed);
  }
};

// The class with Q_OBJECT is defined in a .cpp, so its moc output is included after it; Qt Test
// finds the slots through that.
QTEST_MAIN(UserCardsTest)
#include "UserCardsTest.moc"
