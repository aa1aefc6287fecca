// The window stays alive: it appears before the cards are detected, and a
// build shows its progress between banks and can be cancelled.

#include <QProgressDialog>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <QDir>
#include <QTemporaryDir>
#include <fstream>
#include <sstream>

#include "Fakes.h"

namespace {

const std::string TimGM = "/usr/share/sounds/sf2/TimGM6mb.sf2";

// What the progress dialog showed at one step of a build.
struct Seen {
  bool visible;
  bool modal;
  QString label;
  int value, maximum;
};

// Finds the dialog as a child of the form, at any depth. With none there, the answer is not
// visible and -1 for both numbers.
Seen Look(const TMainForm& form) {
  const auto* dialog = form.findChild<QProgressDialog*>();
  if (!dialog) return {false, false, {}, -1, -1};
  return {dialog->isVisible(), dialog->windowModality() == Qt::WindowModal, dialog->labelText(), dialog->value(),
          dialog->maximum()};
}

// The cards are copied into the function, so each call makes an inventory of its own and the
// caller's list need not live on. The Cakewalk command is given as not found.
MainServices Services(std::vector<TCardEntry> cards, BuildText build) {
  MainServices services;
  services.makeInventory = [cards](Prompt&) { return std::make_unique<CardInventory>(cards); };
  services.buildText = std::move(build);
  services.cakewalkCommand = [] { return std::optional<std::string>(); };
  return services;
}

// The banks are spread over two cards to show that the numbering runs on across them. The last
// path has backslashes, and its label must still be cut to drums.sf2.
const std::vector<TCardEntry> ThreeBanks = {{"SB AWE64 Gold [660]", {{0, TimGM}, {1, "/sf2/pads.sf2"}}},
                                            {"SB AWE32 MIDI Synth [620]", {{2, "C:\\SB\\SFBANK\\drums.sf2"}}}};

}  // namespace

class BuildProgressTest final : public QObject {
  Q_OBJECT

 private slots:
  void theWindowIsShownBeforeTheCardsAreDetected() {
    FakeMachine machine;
    machine.cards = DemoCards;
    ScriptedMessages messages;
    ScriptedSaveDialog dialog;
    std::unique_ptr<TMainForm> form;
    bool shownWhenDetected = false;
    MainServices services = machine.Services();
    // The original function is copied into detect before the assignment replaces it; calling
    // services.makeInventory from inside would call this wrapper again without end.
    services.makeInventory = [&, detect = services.makeInventory](Prompt& prompt) {
      // The form pointer is still null while the constructor runs, so a detection from there would
      // be recorded as false instead of crashing.
      shownWhenDetected = form && form->isVisible() && form->windowHandle() && form->windowHandle()->isExposed();
      return detect(prompt);
    };
    form = std::make_unique<TMainForm>(services, messages, dialog);
    QCOMPARE(machine.detections, 0);
    form->show();
    // Detection comes only once the event loop has run, so the check is repeated until the count
    // is 1 or the time is up.
    QTRY_COMPARE(machine.detections, 1);
    QVERIFY(shownWhenDetected);
    QCOMPARE(form->AweTree->topLevelItemCount(), 2);
    form->update();
    QTest::qWait(10);
    QCOMPARE(machine.detections, 1);  // once, however often the window is drawn
  }

  void aLongBuildShowsWhichBankItReads() {
    ScriptedMessages messages;
    ScriptedSaveDialog dialog;
    std::vector<Seen> seen;
    TMainForm* shown = nullptr;
    // Each bank is announced before it is read; the dialog shows it then.
    const BuildText build = [&](const CardInventory& cards, Prompt& prompt, NoteNameMode) {
      int bank = 0;
      for (const Card& card : cards.Cards())
        for (const TBankEntry& entry : card.entry.banks) {
          if (!prompt.Progress(++bank, 3, entry.path)) return std::string();
          seen.push_back(Look(*shown));
        }
      return std::string("text\r\n");
    };
    TMainForm form(Services(ThreeBanks, build), messages, dialog);
    shown = &form;
    // The form is never shown in this test, so Start is called directly.
    form.Start();
    // With a moment of zero the dialog appears at the first step, however quick the build is.
    form.SetProgressMoment(std::chrono::milliseconds(0));
    QTest::mouseClick(form.btnPreview, Qt::LeftButton);

    QCOMPARE(seen.size(), size_t(3));
    const char* labels[] = {"Reading bank 1 of 3\nTimGM6mb.sf2", "Reading bank 2 of 3\npads.sf2",
                            "Reading bank 3 of 3\ndrums.sf2"};
    for (int i = 0; i < 3; ++i) {
      QVERIFY(seen[i].visible);
      QVERIFY(seen[i].modal);
      QCOMPARE(seen[i].label, QString(labels[i]));
      // The value counts the banks finished, not the one being read: at "bank 1 of 3" it is 0, at
      // "bank 3 of 3" it is 2.
      QCOMPARE(seen[i].value, i);
      QCOMPARE(seen[i].maximum, 3);
    }
    QCOMPARE(form.findChild<QProgressDialog*>(), nullptr);  // gone with the build
    QCOMPARE(form.PreviewText->model()->rowCount(), 1);

    // A build quicker than the moment shows nothing.
    seen.clear();
    form.SetProgressMoment(std::chrono::hours(1));
    form.rbAuto->setChecked(true);
    QTest::mouseClick(form.btnPreview, Qt::LeftButton);
    // Shows that the build did run again after the mode was changed; with an empty list the loop
    // below would pass without checking anything.
    QCOMPARE(seen.size(), size_t(3));
    for (const Seen& step : seen) QVERIFY(!step.visible);
    QVERIFY(messages.shown.empty());
  }

  void cancellingARealBuildEndsItAsAbortDoes() {
    ScriptedMessages messages;
    ScriptedSaveDialog dialog;
    const std::vector<TCardEntry> cards = {{"SB AWE64 Gold [660]", {{0, TimGM}, {1, TimGM}, {2, TimGM}}}};
    TMainForm form(Services(cards, BuildDocument), messages, dialog);
    form.Start();
    form.SetProgressMoment(std::chrono::milliseconds(0));

    // Cancel is pressed while the first bank is announced.
    int cancelled = 0;
    // Must be set before the click, which returns only when the build has ended. The timer fires
    // when the build lets events through, and the count proves that Cancel was really there to
    // press.
    QTimer::singleShot(0, &form, [&] {
      if (auto* progress = form.findChild<QProgressDialog*>(); progress && progress->isVisible()) {
        progress->findChild<QPushButton*>()->click();
        ++cancelled;
      }
    });
    QTest::mouseClick(form.btnSave, Qt::LeftButton);
    QCOMPARE(cancelled, 1);
    QCOMPARE(form.PreviewText->model()->rowCount(), 0);
    QVERIFY(messages.shown.empty());  // the user ended it: nothing to explain
    // A cancelled build ends the save before a file name is asked for.
    QVERIFY(dialog.opened.empty());
    // The wait cursor must be taken back on this way out too.
    QCOMPARE(QGuiApplication::overrideCursor(), nullptr);

    // As after Abort, the same mode builds again.
    QTest::mouseClick(form.btnPreview, Qt::LeftButton);
    QVERIFY(form.PreviewText->model()->rowCount() > 100);
  }

  // A REAPER save shows the files it writes; Cancel, pressed at the first,
  // leaves the old bank file and nothing beside it.
  void aReaperSaveShowsItsFilesAndCancelKeepsTheOldBankFile() {
    QTemporaryDir folder;
    ScriptedMessages messages;
    ScriptedSaveDialog dialog;
    const std::vector<TCardEntry> cards = {{"SB AWE64 Gold [660]", {{0, TimGM}}}};
    TMainForm form(Services(cards, BuildDocument), messages, dialog);
    form.Start();
    QTest::mouseClick(form.btnPreview, Qt::LeftButton);  // built before the dialog shows at once
    form.SetProgressMoment(std::chrono::milliseconds(0));
    const std::string reabank = folder.filePath("out.reabank").toStdString();
    std::ofstream(reabank) << "old bank";
    auto bankText = [&] {
      std::ifstream file(reabank);
      std::ostringstream text;
      text << file.rdbuf();
      return text.str();
    };

    // Cancel comes first, while the folder holds the old bank file alone; the round that goes
    // through then writes over it.
    for (const bool cancel : {true, false}) {
      Seen first{};
      // The text is already built, so the first events let through after the click come while the
      // files are written, and the dialog seen is that of the writing. In the second round the
      // timer only looks.
      QTimer::singleShot(0, &form, [&] {
        first = Look(form);
        if (auto* progress = form.findChild<QProgressDialog*>(); cancel && progress)
          progress->findChild<QPushButton*>()->click();
      });
      dialog.nextFileNames.push_back(SaveChoice(reabank, SaveType::Reaper));
      QTest::mouseClick(form.btnSave, Qt::LeftButton);
      QVERIFY(first.visible);
      QCOMPARE(first.label, QString("Writing file 1 of 9\nout - Standard (TimGM6mb).txt"));
      QCOMPARE(first.maximum, 9);
      QVERIFY(messages.shown.empty());
      QCOMPARE(form.findChild<QProgressDialog*>(), nullptr);
      // Hidden files are counted as well, so a temporary file left behind would show. After Cancel
      // there is the old bank file alone; a full save leaves 9, the bank file and 8 note files.
      const int entries = static_cast<int>(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden).size());
      QCOMPARE(entries, cancel ? 1 : 9);
      QCOMPARE(bankText().starts_with("// REAPER bank file"), !cancel);
    }
  }
};

QTEST_MAIN(BuildProgressTest)
#include "BuildProgressTest.moc"
