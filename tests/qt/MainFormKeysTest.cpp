// The main window's keyboard and focus rules: scrolling the preview from
// anywhere, the hidden edit that takes the list's focus, the group box that
// hands the focus on, and Ctrl+C on the buttons and the views.

#include <QClipboard>
#include <QScrollBar>
#include <QTest>

#include "Fakes.h"

namespace {

std::string ManyLines(NoteNameMode) {
  std::string text;
  for (int i = 0; i < 200; ++i) text += "line " + std::to_string(i) + "\r\n";
  return text;
}

// A window with cards, shown and active.
struct ShownForm {
  FakeMachine machine;
  ScriptedMessages messages;
  ScriptedSaveDialog dialog;
  // Declared last, so it is destroyed first, while the machine, the messages and the dialog it was
  // built over are still there.
  std::unique_ptr<TMainForm> form;

  ShownForm() {
    // The cards and the builder are set before Start, which already runs a detection.
    machine.cards = DemoCards;
    machine.build = ManyLines;
    form = std::make_unique<TMainForm>(machine.Services(), messages, dialog);
    form->Start();
    form->show();
    form->activateWindow();
  }
};

}  // namespace

class MainFormKeysTest final : public QObject {
  Q_OBJECT

 private slots:
  void keysScrollThePreviewWhereverTheFocusIs() {
    ShownForm shown;
    TMainForm& form = *shown.form;
    // Without an active window QApplication::focusWidget() is null, and the focus checks and key
    // presses below would have no widget to work on.
    QVERIFY(QTest::qWaitForWindowActive(&form));
    QTest::mouseClick(form.btnPreview, Qt::LeftButton);
    QScrollBar* bar = form.PreviewText->verticalScrollBar();
    // The range has to exceed one page: the Page Down in the table goes from 1 to 1 + page, and a
    // smaller maximum would cut that short.
    QTRY_VERIFY(bar->maximum() > bar->pageStep());  // the list lays its lines out later
    const int page = bar->pageStep();

    // Clicking into the list hands the focus to edFocus at once.
    QTest::mouseClick(form.PreviewText->viewport(), Qt::LeftButton, {}, QPoint(20, 20));
    QCOMPARE(QApplication::focusWidget(), form.edFocus);
    QCOMPARE(form.edFocus->selectedText(), QString());

    // Each top is the bar's value after all the presses up to that one, not a step: 0, then 1, 2,
    // 1, then 1 + page. Left and Right leave it there, Page Up returns to 1, and End and Home go
    // to the two limits.
    const struct {
      Qt::Key key;
      int top;
    } presses[] = {
        {Qt::Key_Down, 1},       {Qt::Key_Down, 2},    {Qt::Key_Up, 1},      {Qt::Key_PageDown, 1 + page},
        {Qt::Key_Left, 1 + page}, {Qt::Key_Right, 1 + page}, {Qt::Key_PageUp, 1}, {Qt::Key_End, bar->maximum()},
        {Qt::Key_Home, 0},
    };
    for (const auto& press : presses) {
      QTest::keyClick(QApplication::focusWidget(), press.key);
      QCOMPARE(bar->value(), press.top);
    }
    // The key is not consumed: edFocus moves its cursor too.
    form.edFocus->setCursorPosition(3);
    QTest::keyClick(form.edFocus, Qt::Key_End);
    // The text "edFocus" has seven characters, so End takes the cursor from 3 to 7. The bar stood
    // at 0 after Home, so its jump to the maximum comes from the same key press.
    QCOMPARE(form.edFocus->cursorPosition(), 7);
    QCOMPARE(bar->value(), bar->maximum());
    QCOMPARE(QApplication::focusWidget(), form.edFocus);

    // The same keys scroll from a button too.
    form.btnSave->setFocus();
    QTest::keyClick(form.btnSave, Qt::Key_Home);
    QCOMPARE(bar->value(), 0);

    // In the banks view they only do what they do for the focused control.
    QTest::mouseClick(form.btnBanks, Qt::LeftButton);
    QTest::keyClick(form.btnBanks, Qt::Key_End);
    // Home had left the bar at 0, so an End that still scrolled the hidden preview would show here
    // as the maximum.
    QCOMPARE(bar->value(), 0);
  }

  void accessKeysReachTheirControls() {
    ShownForm shown;
    TMainForm& form = *shown.form;
    QVERIFY(QTest::qWaitForWindowActive(&form));
    // Drums comes last because it is the choice at the start: once A and M have moved the check
    // away, Alt+D has a change to make.
    const struct {
      Qt::Key key;
      QRadioButton* chosen;
    } radios[] = {{Qt::Key_A, form.rbAuto}, {Qt::Key_M, form.rbMultilayered}, {Qt::Key_D, form.rbDrums}};
    for (const auto& r : radios) {
      QTest::keyClick(QApplication::focusWidget(), r.key, Qt::AltModifier);
      QTRY_VERIFY(r.chosen->isChecked());
    }
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_P, Qt::AltModifier);
    // An access key clicks its button a moment after the press, so the count is polled instead of
    // compared at once.
    QTRY_COMPARE(shown.machine.builds, 1);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_S, Qt::AltModifier);
    QTRY_COMPARE(shown.dialog.opened.size(), size_t(1));
  }

  void tabNeverStopsOnTheList() {
    ShownForm shown;
    TMainForm& form = *shown.form;
    QVERIFY(QTest::qWaitForWindowActive(&form));
    QTest::mouseClick(form.btnPreview, Qt::LeftButton);
    form.btnBanks->setFocus();
    QList<QWidget*> visited;
    for (int i = 0; i < 6; ++i) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      visited << QApplication::focusWidget();
    }
    // The radio buttons are a single tab stop, at the checked one, which is rbDrums at the start.
    // The first four stops are compared in order; the two further presses only widen the search
    // for the list.
    QCOMPARE(visited.mid(0, 4), (QList<QWidget*>{form.rbDrums, form.btnPreview, form.btnSave, form.edFocus}));
    QVERIFY(!visited.contains(form.PreviewText));
  }

  void theGroupBoxHandsTheFocusToTheChosenButton() {
    ShownForm shown;
    TMainForm& form = *shown.form;
    QVERIFY(QTest::qWaitForWindowActive(&form));
    const struct {
      QRadioButton* chosen;
      QPushButton* from;
    } cases[] = {{form.rbDrums, form.btnBanks}, {form.rbAuto, form.btnPreview}, {form.rbMultilayered, form.btnSave}};
    for (const auto& c : cases) {
      c.chosen->setChecked(true);
      c.from->setFocus();
      // The group box itself is given the focus, and by the next line it must already have passed
      // it to the checked button. Each case starts from a different push button.
      form.RadioGroup->setFocus();
      QCOMPARE(QApplication::focusWidget(), c.chosen);
    }
    // Anywhere else the focus stays where it went.
    form.btnBanks->setFocus();
    form.btnSave->setFocus();
    QCOMPARE(QApplication::focusWidget(), form.btnSave);
  }

  void ctrlCCopiesFromTwoButtonsAndTheViewsButNotFromSave() {
    ShownForm shown;
    TMainForm& form = *shown.form;
    QVERIFY(QTest::qWaitForWindowActive(&form));
    QClipboard* clipboard = QGuiApplication::clipboard();
    const QString listing = QString::fromStdString(form.Commands().Cards()->BanksText());

    const struct {
      QWidget* control;
      bool copies;
    } banksView[] = {{form.btnBanks, true}, {form.btnPreview, true}, {form.btnSave, false}, {form.AweTree, true}};
    for (const auto& c : banksView) {
      // The marker is set again for each control, so that a listing copied by the previous one
      // can't pass for a copy by this one.
      clipboard->setText("before");
      c.control->setFocus();
      QTest::keyClick(c.control, Qt::Key_C, Qt::ControlModifier);
      QCOMPARE(clipboard->text(), c.copies ? listing : QString("before"));
    }

    QTest::mouseClick(form.btnPreview, Qt::LeftButton);
    clipboard->setText("before");
    QTest::keyClick(form.btnPreview, Qt::Key_C, Qt::ControlModifier);
    // In the preview view the same keys copy the built text instead of the listing; the first and
    // last of the 200 lines show that it is copied whole, not just the visible part.
    QVERIFY(clipboard->text().startsWith("line 0\r\nline 1\r\n"));
    QVERIFY(clipboard->text().endsWith("line 199\r\n"));
    clipboard->setText("before");
    form.btnSave->setFocus();
    QTest::keyClick(form.btnSave, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(clipboard->text(), QString("before"));
    // Plain C does nothing.
    QTest::keyClick(form.btnBanks, Qt::Key_C);
    // btnBanks did copy with Ctrl held in the table above, so here it is the missing modifier that
    // leaves the marker in place.
    QCOMPARE(clipboard->text(), QString("before"));
  }
};

QTEST_MAIN(MainFormKeysTest)
#include "MainFormKeysTest.moc"
