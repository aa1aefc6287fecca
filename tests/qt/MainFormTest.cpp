// The main window's controls, and what its widgets show of its start and the
// Banks, Preview and Copy commands; the sequences themselves are the
// presenter's, tested over a scripted view with the window's commands.

#include <QClipboard>
#include <QSet>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>
#include <optional>

#include "Fakes.h"

namespace {

// Reads the rows through the model, so it also works while the list is hidden or the window was
// never shown. An empty model gives an empty list, on which value(0) is an empty string and not an
// error.
QStringList Lines(const QListView* list) {
  QStringList lines;
  for (int i = 0; i < list->model()->rowCount(); ++i) lines << list->model()->index(i, 0).data().toString();
  return lines;
}

// Takes only the first column of the top-level items; the banks below a card are not included.
QStringList Roots(const QTreeWidget* tree) {
  QStringList roots;
  for (int i = 0; i < tree->topLevelItemCount(); ++i) roots << tree->topLevelItem(i)->text(0);
  return roots;
}

// What a widget shows of a text in Qt's automatic format: rich text when it
// looks like markup.
QString Shown(const QString& text) {
  // A path that was escaped for rich text comes back from the document as it was written, while
  // one put in unescaped loses its tags: "<b>co" would come back as "co" and the comparison would
  // fail.
  if (!Qt::mightBeRichText(text)) return text;
  QTextDocument document;
  document.setHtml(text);
  return document.toPlainText();
}

// The window over a fake machine, started once the test has set the machine up.
struct Window {
  FakeMachine machine;
  ScriptedMessages messages;
  ScriptedSaveDialog dialog;
  // Empty until Start, so that a test can change the machine first. As the last member it is also
  // destroyed first, before the objects it was built over.
  std::optional<TMainForm> form;

  TMainForm& Start() {
    // A second call would destroy the first window and build another, leaving earlier references
    // to it dangling; each test calls this once.
    form.emplace(machine.Services(), messages, dialog);
    form->Start();
    return *form;
  }
};

// isHidden() tells whether the widget itself was hidden, so this works before the window is shown.
// isVisible() would be false for both views until then. The state of edFocus belongs to the view:
// it is enabled only along with the preview.
bool InBanksView(const TMainForm& form) {
  return !form.AweTree->isHidden() && form.PreviewText->isHidden() && !form.edFocus->isEnabled();
}

// Not simply the opposite of InBanksView: with both views shown, or edFocus in the wrong state,
// both functions return false.
bool InPreviewView(const TMainForm& form) {
  return form.AweTree->isHidden() && !form.PreviewText->isHidden() && form.edFocus->isEnabled();
}

}  // namespace

class MainFormTest final : public QObject {
  Q_OBJECT

 private slots:
  void controlsAreLaidOutAsDesigned() {
    Window window;
    TMainForm& form = window.Start();

    QCOMPARE(form.windowTitle(), QString(MainCaption));
    const DesignScale& scale = form.Scale();
    // The designed sizes are outside a Windows 95 frame; the window takes the inner ones.
    QCOMPARE(form.minimumSize(), scale(MainDesign::MinimumWidth - 8, MainDesign::MinimumHeight - 27));
    QCOMPARE(form.size(), scale(MainDesign::Width - 8, MainDesign::Height - 27));
    // Turns a control's designed place into the scaled rectangle its geometry is compared with.
    const auto placed = [&scale](MainControl control) {
      const DesignPlace& p = MainDesign::Of(control).place;
      return scale(p.left, p.top, p.width, p.height);
    };
    const struct {
      QAbstractButton* button;
      MainControl design;
    } buttons[] = {
        {form.btnBanks, MainControl::Banks}, {form.btnPreview, MainControl::Preview},
        {form.btnSave, MainControl::Save},   {form.rbDrums, MainControl::Drums},
        {form.rbAuto, MainControl::Auto},    {form.rbMultilayered, MainControl::Multilayered},
    };
    // Collects the access keys met so far, in lower case, so that two captions differing only in
    // the case of their key still count as a clash.
    QSet<QChar> accessKeys;
    for (const auto& b : buttons) {
      const QString caption = b.button->text();
      QCOMPARE(caption, QString(MainDesign::Of(b.design).caption));
      QCOMPARE(b.button->geometry(), placed(b.design));
      // Inside what holds it.
      QVERIFY2(b.button->parentWidget()->rect().contains(b.button->geometry()), qPrintable(caption));
      // The caption keeps its room in the desktop's font.
      const int needed = qobject_cast<QRadioButton*>(b.button)
                             ? b.button->sizeHint().width()
                             : b.button->fontMetrics().horizontalAdvance(QString(caption).remove('&')) + 8;
      // A radio button's size hint includes its round indicator. For a push button the width of
      // the caption is measured without the ampersand, which isn't drawn, and 8 pixels are added
      // for the edges.
      QVERIFY2(needed <= b.button->width(), qPrintable(caption));
      // Each control has an access key of its own and a hint that stays long enough to read.
      const qsizetype amp = caption.indexOf('&');
      // The second half of the condition keeps caption[amp + 1] in range when the ampersand is the
      // last character.
      QVERIFY2(amp >= 0 && amp + 1 < caption.size(), qPrintable(caption));
      const QChar key = caption[amp + 1].toLower();
      QVERIFY2(!accessKeys.contains(key), qPrintable(caption));
      accessKeys.insert(key);
      QVERIFY2(!b.button->toolTip().isEmpty(), qPrintable(caption));
      QCOMPARE(b.button->toolTip(), QString(MainDesign::Of(b.design).hint));
      QCOMPARE(b.button->toolTipDuration(), MainDesign::HintDuration);
    }
    QCOMPARE(form.RadioGroup->title(), QString(MainDesign::Of(MainControl::RadioGroup).caption));
    QCOMPARE(form.RadioGroup->geometry(), placed(MainControl::RadioGroup));
    QVERIFY(form.fontMetrics().horizontalAdvance(form.RadioGroup->title()) + 16 <= form.RadioGroup->width());
    QVERIFY(form.rbDrums->isChecked());
    QCOMPARE(form.edFocus->text(), QString("edFocus"));
    QVERIFY(form.edFocus->isReadOnly());
    QVERIFY(!form.edFocus->hasFrame());
    QCOMPARE(form.AweTree->indentation(), 19);
    QCOMPARE(form.AweTree->editTriggers(), QAbstractItemView::NoEditTriggers);
    QCOMPARE(form.CopyTextItem->text(), QString("&Copy all to clipboard"));
    QCOMPARE(form.CopyTextItem->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_C));
    QCOMPARE(form.AboutItem->text(), QString("&About Bankscriber..."));
    QCOMPARE(form.AboutItem->shortcut(), QKeySequence(Qt::Key_F1));
    QVERIFY(form.BandMenu->actions().contains(form.AboutItem));

    // The views fill the client area below the band, over edFocus, and
    // follow every resize.
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    form.resize(400, 300);
    const int band = scale.Y(MainDesign::BandHeight), border = MainDesign::BorderWidth;
    // A resize may take effect only once events have been processed, hence the retry. The band
    // lies inside the border on both sides, so its width is 400 less two borders; the views below
    // get the height of 300 less two borders and the band.
    QTRY_COMPARE(form.Band->geometry(), QRect(border, border, 400 - 2 * border, band));
    QCOMPARE(form.AweTree->geometry(), QRect(border, border + band, 400 - 2 * border, 300 - 2 * border - band));
    QCOMPARE(form.PreviewText->geometry(), form.AweTree->geometry());
    QVERIFY(form.AweTree->geometry().contains(form.edFocus->geometry()));
    const QWidgetList stacking = form.findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    // Qt keeps sibling widgets in stacking order, the lowest first, so a smaller index means that
    // edFocus lies beneath the tree that covers it.
    QVERIFY(stacking.indexOf(form.edFocus) < stacking.indexOf(form.AweTree));
  }

  // No box: the tree says what was looked for, the example card (the card
  // software is there) and the ways on.
  void withoutACardTheTreeSaysWhatWasLookedFor() {
    Window window;
    TMainForm& form = window.Start();

    // Start has run the one detection; opening the window takes no click on Banks.
    QCOMPARE(window.machine.detections, 1);
    QVERIFY(window.messages.shown.empty());
    QVERIFY(InBanksView(form));
    QCOMPARE(Roots(form.AweTree), QStringList({"Nothing that plays SoundFonts was found. Looked for:",
                                               "  AWE32 or AWE64 cards: the card software knows none", "",
                                               "Example: SB AWE32 MIDI Synth [620]", "",
                                               "No card? Drop .sf2, .sbk or .sf3 files here,",
                                               "or right-click here: Add bank files..."}));
    // Item 3 is the example card: two lines of what was looked for and a blank one come before it.
    QTreeWidgetItem* example = form.AweTree->topLevelItem(3);
    QCOMPARE(example->childCount(), 3);
    QCOMPARE(example->child(1)->text(0), QString("003 - d:\\mysoundfonts\\mybasses.sf2"));
    QVERIFY(!example->isExpanded());
    // The lines are in the list although the banks view is showing. They are kept to check that
    // Preview only uncovers them.
    const QStringList exampleLines = Lines(form.PreviewText);
    QCOMPARE(exampleLines.value(0), QString("ERROR: Can't find AWE32 or AWE64..."));
    QVERIFY(exampleLines.contains(".Instrument Definitions"));

    // Preview and Save switch views and do nothing else, silently.
    QTest::mouseClick(form.btnPreview, Qt::LeftButton);
    QVERIFY(InPreviewView(form));
    QCOMPARE(Lines(form.PreviewText), exampleLines);
    QTest::mouseClick(form.btnSave, Qt::LeftButton);
    QVERIFY(window.dialog.opened.empty());
    QVERIFY(window.messages.shown.empty());

    // In the banks view the copy follows the inventory, not the example.
    QTest::mouseClick(form.btnBanks, Qt::LeftButton);
    QGuiApplication::clipboard()->setText("old");
    form.CopyTextItem->trigger();
    // The inventory has no cards, so its listing is empty and replaces "old". A copy that did
    // nothing would leave "old", and one that took the example would give text.
    QCOMPARE(QGuiApplication::clipboard()->text(), QString(""));
  }

  // A path holding markup shows in the tool tips as it is, not as a red heading.
  void pathsWithMarkupShowAsTheyAreInToolTips() {
    QTemporaryDir folder;
    // The markup holds no slash, so all of it stays one file name inside the folder.
    const std::string marked = folder.filePath("<h1 style='color:red'>Big & <b>co").toStdString();
    // Links give one real SoundFont two paths, both with the markup in them.
    for (const std::string& link : {marked + "1.sf2", marked + "2.sf2"})
      QVERIFY(QFile::link("/usr/share/sounds/sf2/TimGM6mb.sf2", QString::fromStdString(link)));
    FakeMachine machine;
    MainServices services = machine.Services();
    services.makeInventory = [&](Prompt&) {
      // Both files are listed at bank 0 of the same card, which is the overlap the warning below
      // reports.
      return std::make_unique<CardInventory>(
          std::vector<Card>{{{"FluidSynth", {{0, marked + "1.sf2"}, {0, marked + "2.sf2"}}},
                             SynthPlay{},
                             {marked + ".conf", {marked + ".conf"}}}},
          std::vector<std::string>{});
    };
    ScriptedMessages messages;
    ScriptedSaveDialog dialog;
    TMainForm form(std::move(services), messages, dialog);
    form.Start();
    // Before a preview the card's tip tells of its configuration file. After it, the same tip
    // holds the warnings, as the last check shows.
    QCOMPARE(Shown(form.AweTree->topLevelItem(0)->toolTip(0)), QString::fromStdString(SynthCardTip(marked + ".conf")));
    QTest::mouseClick(form.btnPreview, Qt::LeftButton);
    const QString warnings = Shown(form.PreviewText->toolTip());
    // Only the beginning is compared, up to the list of programs, which depends on the SoundFont.
    QVERIFY2(warnings.startsWith(QString::fromStdString("Warning: FluidSynth, bank 000 comes from " + marked + "1.sf2 (programs ")),
             qPrintable(warnings));
    QCOMPARE(Shown(form.AweTree->topLevelItem(0)->toolTip(0)), warnings);
  }

  // Without the card software there is no example card to fill.
  void withoutTheCardSoftwareNoExampleIsShown() {
    Window window;
    // The false stands for missing card software. The tree then has five roots: the two lines
    // given here, a blank and the two hints, without the example and the blank that follows it.
    window.machine.lookedFor = {false, {"Looked for:", "  Qsynth: /q.conf"}};
    TMainForm& form = window.Start();
    QVERIFY(window.messages.shown.empty());
    QCOMPARE(Roots(form.AweTree), QStringList({"Looked for:", "  Qsynth: /q.conf", "",
                                               "No card? Drop .sf2, .sbk or .sf3 files here,",
                                               "or right-click here: Add bank files..."}));
  }

  void failingDetectionIsShownAndTheWindowOpens() {
    Window window;
    window.machine.detectionFails = true;
    TMainForm& form = window.Start();
    QCOMPARE(window.messages.shown.size(), size_t(1));
    QCOMPARE(window.messages.shown[0].kind, BoxKind::Exception);
    QCOMPARE(window.messages.shown[0].text, std::string("Detection failed"));
    // A detection that threw leaves no inventory at all, which is not the same as an inventory
    // without cards.
    QCOMPARE(form.Commands().Cards(), nullptr);
    QCOMPARE(Lines(form.PreviewText).value(0), QString("ERROR: Can't find AWE32 or AWE64..."));
    QTest::mouseClick(form.btnSave, Qt::LeftButton);
    QVERIFY(window.dialog.opened.empty());

    // The same window recovers: a click on Banks detects again, and the cards replace what the
    // tree showed.
    window.machine.detectionFails = false;
    window.machine.cards = DemoCards;
    QTest::mouseClick(form.btnBanks, Qt::LeftButton);
    QCOMPARE(Roots(form.AweTree), QStringList({"SB AWE64 Gold [660]", "SB AWE32 MIDI Synth [620]"}));
  }

  void banksRedrawsTheTreeOnlyWhenTheListingChanged() {
    Window window;
    window.machine.cards = DemoCards;
    TMainForm& form = window.Start();
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));

    QVERIFY(window.messages.shown.empty());
    QVERIFY(InBanksView(form));
    QCOMPARE(form.AweTree->topLevelItemCount(), 2);
    // The pointer is kept to tell later whether the tree still holds this very item or was filled
    // anew.
    QTreeWidgetItem* first = form.AweTree->topLevelItem(0);
    QVERIFY(first->isExpanded());
    // Bank numbers are padded to three digits, so 0 shows as 000, while 1000 keeps its four.
    QCOMPARE(first->child(0)->text(0), QString("000 - /sf2/synthgm.sf2"));
    QCOMPARE(form.AweTree->topLevelItem(1)->child(0)->text(0), QString("1000 - /sf2/big drums.sf2"));
    QCOMPARE(form.Commands().LastBanksText(), form.Commands().Cards()->BanksText());
    QVERIFY(form.PreviewText->model()->rowCount() == 0);
    QCOMPARE(QApplication::focusWidget(), form.btnBanks);  // the first of the tab order

    QTest::mouseClick(form.btnPreview, Qt::LeftButton);
    // The fake machine's own build gives a single line, so one row means that a preview is there.
    QCOMPARE(form.PreviewText->model()->rowCount(), 1);
    // Collapsing the card marks the tree: filling it again expands the cards, as the changed
    // listing shows further down.
    first->setExpanded(false);
    // Banks from the keyboard (Alt+B) moves the focus to its button too.
    form.btnSave->setFocus();
    QTest::keyClick(form.btnSave, Qt::Key_B, Qt::AltModifier);
    // The first detection was the one in Start, so 2 means that Alt+B ran exactly one more.
    QTRY_COMPARE(window.machine.detections, 2);  // an access key presses its button visibly, then clicks
    QVERIFY(InBanksView(form));
    QCOMPARE(QApplication::focusWidget(), form.btnBanks);
    // The same item, still collapsed, shows that the second detection found the same listing and
    // left the tree alone.
    QCOMPARE(form.AweTree->topLevelItem(0), first);
    QVERIFY2(!first->isExpanded(), "an unchanged listing leaves the tree as it was");
    QCOMPARE(form.PreviewText->model()->rowCount(), 1);  // and the preview

    // One more bank changes the listing, so the next click fills the tree anew. From here on the
    // items are fetched again, because the pointer kept above may no longer be valid.
    window.machine.cards[1].banks.push_back({4, "/sf2/tr808.sf2"});
    QTest::mouseClick(form.btnBanks, Qt::LeftButton);
    QCOMPARE(form.AweTree->topLevelItem(1)->childCount(), 2);
    QVERIFY(form.AweTree->topLevelItem(0)->isExpanded());
    QCOMPARE(form.AweTree->topLevelItem(1)->child(1)->text(0), QString("004 - /sf2/tr808.sf2"));
    QCOMPARE(form.PreviewText->model()->rowCount(), 0);  // the old preview is let go
  }

  // When the preview is built again is the presenter's to decide; the
  // window gives it the mode its buttons show and shows the lines.
  void theModeButtonsChooseWhatPreviewShows() {
    Window window;
    window.machine.cards = DemoCards;
    TMainForm& form = window.Start();
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));

    // DrumBanks comes twice, first as the choice the window starts with and then as a return from
    // AutoDrums, so going back to an earlier mode is covered too.
    const struct {
      QRadioButton* choice;
      NoteNameMode mode;
    } steps[] = {
        {form.rbDrums, NoteNameMode::DrumBanks}, {form.rbAuto, NoteNameMode::AutoDrums}, {form.rbDrums, NoteNameMode::DrumBanks}, {form.rbMultilayered, NoteNameMode::Multilayered},
    };
    for (const auto& step : steps) {
      step.choice->setChecked(true);
      QCOMPARE(form.ChosenMode(), step.mode);
      QTest::mouseClick(form.btnPreview, Qt::LeftButton);
      QCOMPARE(form.Commands().LastMode(), step.mode);
      // The fake build writes the number of the mode it was given, so the line proves which mode
      // reached the builder and not just which button is checked.
      QCOMPARE(Lines(form.PreviewText), QStringList({"mode " + QString::number(static_cast<int>(step.mode))}));
      QVERIFY(InPreviewView(form));
      QCOMPARE(QApplication::focusWidget(), form.btnPreview);
    }
    // The radio buttons alone change nothing.
    form.rbAuto->setChecked(true);
    QCOMPARE(form.Commands().LastMode(), NoteNameMode::Multilayered);
    // 2 is the number of Multilayered, the last mode previewed; checking rbAuto without a click on
    // Preview leaves both that mode and its lines.
    QCOMPARE(Lines(form.PreviewText), QStringList({"mode 2"}));
  }

  void anEmptyOrFailedBuildIsBuiltAgain() {
    Window window;
    window.machine.cards = DemoCards;
    // Copied inside the build, because the override cursor is gone again by the time the click
    // returns.
    QCursor seenDuringBuild;
    // Captured by reference, so the test can turn the failure off later in the same window.
    bool fail = true;
    window.machine.build = [&](NoteNameMode mode) -> std::string {
      // overrideCursor() is null when no cursor is set, so this relies on the window setting its
      // wait cursor before it calls the builder.
      seenDuringBuild = *QGuiApplication::overrideCursor();
      if (fail) throw std::runtime_error("Bank file is corrupted");
      // DrumBanks, the mode at the start, gives an empty text and the other modes give one line,
      // so the radio button decides between a build without a result and one with a preview.
      return mode == NoteNameMode::DrumBanks ? "" : "text\r\n";
    };
    TMainForm& form = window.Start();

    QTest::mouseClick(form.btnPreview, Qt::LeftButton);
    QCOMPARE(seenDuringBuild.shape(), Qt::WaitCursor);
    // The wait cursor is taken back on the way out of a build that threw as well.
    QCOMPARE(QGuiApplication::overrideCursor(), nullptr);
    QCOMPARE(window.messages.shown.size(), size_t(1));
    QCOMPARE(window.messages.shown[0].kind, BoxKind::Exception);
    QCOMPARE(window.messages.shown[0].text, std::string("Bank file is corrupted"));
    QCOMPARE(form.PreviewText->model()->rowCount(), 0);

    // A Save that runs a failing build stops there.
    QTest::mouseClick(form.btnSave, Qt::LeftButton);
    QVERIFY(window.dialog.opened.empty());
    // The failed preview was not kept, so Save ran the build again and its failure brought the
    // second box.
    QCOMPARE(window.messages.shown.size(), size_t(2));

    // A build that defines nothing says why, once per build; a Save that ran
    // it opens no dialog.
    fail = false;
    QTest::mouseClick(form.btnPreview, Qt::LeftButton);
    QCOMPARE(form.PreviewText->model()->rowCount(), 0);
    QCOMPARE(QGuiApplication::overrideCursor(), nullptr);
    // The boxes add up over the test: a failed Preview, a failed Save, and now a Preview with an
    // empty result. The Save that follows makes the fourth.
    QCOMPARE(window.messages.shown.size(), size_t(3));
    QCOMPARE(window.messages.shown[2].kind, BoxKind::Warning);
    // The second line of the warning comes from the demo cards, whose only bank on the AWE32 is
    // number 1000.
    QCOMPARE(window.messages.shown[2].text, std::string("Nothing to define: no bank gave a patch\nNo patch is named at a bank number above 128 or below 0: bank 1000 of SB AWE32 MIDI Synth [620]"));
    QTest::mouseClick(form.btnSave, Qt::LeftButton);
    QCOMPARE(window.messages.shown.size(), size_t(4));
    QCOMPARE(window.messages.shown[3].text, window.messages.shown[2].text);
    QVERIFY(window.dialog.opened.empty());
    form.rbAuto->setChecked(true);
    QTest::mouseClick(form.btnPreview, Qt::LeftButton);
    QCOMPARE(Lines(form.PreviewText), QStringList({"text"}));
  }

  void namesInAnEightBitCodePageShowAsTheirLetters() {
    Window window;
    window.machine.cards = {{"Caf\xC3\xA9 card", {{0, "/sf2/caf\xC3\xA9.sf2"}}}};
    // The same letter is written in two ways: the lone byte E9, which is not valid UTF-8, in the
    // first line, and the UTF-8 pair C3 A9 in the second. Both must show as é, so decoding the
    // whole text in one encoding would spoil one of the lines.
    window.machine.build = [](NoteNameMode) { return std::string("0=Pi\xE9no\r\n1=Caf\xC3\xA9\r\n"); };
    TMainForm& form = window.Start();
    QCOMPARE(form.AweTree->topLevelItem(0)->child(0)->text(0), QString::fromUtf8("000 - /sf2/caf\xC3\xA9.sf2"));
    QTest::mouseClick(form.btnPreview, Qt::LeftButton);
    QCOMPARE(Lines(form.PreviewText), QStringList({QString::fromUtf8("0=Pi\xC3\xA9no"), QString::fromUtf8("1=Caf\xC3\xA9")}));
    form.CopyTextItem->trigger();
    // The copy must hold the same letters as the list, with CR LF after each line, the last one
    // included.
    QCOMPARE(QGuiApplication::clipboard()->text(), QString::fromUtf8("0=Pi\xC3\xA9no\r\n1=Caf\xC3\xA9\r\n"));
  }

  void aboutCommandShowsTheBoxModally() {
    Window window;
    TMainForm& form = window.Start();
    CountingDialog about;
    // The counting box's exec() returns at once, so F1 comes back to the test instead of waiting
    // for someone to close a dialog.
    form.SetAboutBox(&about);
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));

    form.btnSave->setFocus();
    QTest::keyClick(form.btnSave, Qt::Key_F1);
    QCOMPARE(about.shown, 1);
    form.AweTree->setFocus();
    QTest::keyClick(form.AweTree, Qt::Key_F1);
    QCOMPARE(about.shown, 2);
    // The band's context menu carries the command.
    QSignalSpy asked(form.Band, &QWidget::customContextMenuRequested);
    // The event is built by hand because it needs both positions, the one within the band and the
    // same point on the screen.
    QContextMenuEvent menu(QContextMenuEvent::Mouse, QPoint(200, 40), form.Band->mapToGlobal(QPoint(200, 40)));
    QApplication::sendEvent(form.Band, &menu);
    QCOMPARE(asked.count(), 1);
    // The menu is still open after sendEvent has returned, so the window must open it without
    // waiting for a choice; a blocking menu would hold the test up here.
    QVERIFY(form.BandMenu->isVisible());
    form.BandMenu->actions().first()->trigger();
    form.BandMenu->close();
    QCOMPARE(about.shown, 3);
  }
};

QTEST_MAIN(MainFormTest)
#include "MainFormTest.moc"
