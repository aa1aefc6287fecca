// The About box: its texts, the contact label's underline on hover, and the
// click that hands the README to the desktop and closes the box.

#include <QDesktopServices>
#include <QMouseEvent>
#include <QTest>
#include <QUrl>

#include "ins/ProgramVersion.h"
#include "qt/AboutBox.h"

// Stands in for the desktop's handler of files.
class OpenedUrls final : public QObject {
  Q_OBJECT

 public slots:
  // The desktop services call this slot by its name, given as text to setUrlHandler, so renaming
  // it would break the test at run time and not when compiling.
  void open(const QUrl& url) { urls << url; }

 public:
  QList<QUrl> urls;
};

namespace {

// Sends the part a move without buttons at a point just inside its corner. The real pointer stays
// where it is, and sendEvent returns only after the event is handled, so the result can be checked
// on the next line.
void MoveOver(QWidget* part) {
  const QPointF at(2, 2);
  QMouseEvent move(QEvent::MouseMove, at, part->mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(part, &move);
}

}  // namespace

class AboutBoxTest final : public QObject {
  Q_OBJECT

 private slots:
  void showsItsTextsInPlace() {
    TAboutBox box;
    QCOMPARE(box.windowTitle(), QString("    Almost All About Bankscriber"));
    // Expected places go through the box's own scale, which turns design units into pixels: two
    // numbers give a size, four a rectangle. The checks so hold at other screen resolutions too.
    const DesignScale& scale = box.Scale();
    // The description may need more lines than designed; the rest moves down.
    const int extra = box.Comments->height() - scale.Y(78);
    QVERIFY(extra >= 0);
    QCOMPARE(box.size(), scale(250, 206) + QSize(0, extra));
    // Equal limits mean that the user cannot resize the box.
    QCOMPARE(box.minimumSize(), box.maximumSize());
    QCOMPARE(box.ContactLink->text(), QString("README"));
    QCOMPARE(box.Copyright->text(), QString("The Bankscriber authors"));
    QCOMPARE(box.ReportPrompt->text(), QString("Report your problems here:"));
    QVERIFY(box.Comments->text().startsWith("This utility makes Cakewalk instrument file (*.ins)"));
    QCOMPARE(box.ContactLink->geometry(), scale(149, 138, 82, 13).translated(0, extra));
    QCOMPARE(box.OKButton->geometry(), scale(88, 176, 75, 25).translated(0, extra));
    QVERIFY(box.Comments->geometry().bottom() < box.ReportPrompt->y());
    // Every text keeps its room in the desktop's font.
    for (QLabel* label : {box.ReportPrompt, box.ContactLink, box.VersionLogo, box.LogoBank, box.LogoScri, box.LogoBer}) {
      // These labels are measured as a single line, so only the width can be too small. The two
      // below wrap: they are measured within the label's width, and there the height tells whether
      // the text fits.
      const QRect needed = label->fontMetrics().boundingRect(label->text());
      QVERIFY2(needed.width() <= label->width(), qPrintable(label->text()));
    }
    for (QLabel* label : {box.Copyright, box.Comments}) {
      const QRect needed =
          label->fontMetrics().boundingRect(label->rect(), Qt::TextWordWrap | Qt::AlignHCenter, label->text());
      QVERIFY2(needed.height() <= label->height(), qPrintable(label->text()));
    }
    QVERIFY(box.OKButton->isDefault());
    QVERIFY(!box.ProgramIcon->pixmap().isNull());
    QCOMPARE(box.ProgramIcon->pixmap().size(), QSize(32, 32));

    // Each logo pair draws one text twice, the dark copy one pixel lower right.
    const struct {
      QLabel* light;
      QLabel* dark;
      QColor colour;
    } pairs[] = {{box.LogoBank, box.LogoBankShadow, QColor(128, 128, 128)},
                 {box.LogoScri, box.LogoScriShadow, QColor(80, 80, 80)},
                 {box.LogoBer, box.LogoBerShadow, QColor(0, 0, 0)},
                 {box.VersionLogo, box.VersionShadow, QColor(0, 0, 0)}};
    QString name;
    // The order of the pairs matters: the light texts are joined as they come and must spell the
    // program's name, then the version.
    for (const auto& pair : pairs) {
      QCOMPARE(pair.dark->text(), pair.light->text());
      QCOMPARE(pair.dark->geometry(), pair.light->geometry().translated(1, 1));
      QCOMPARE(pair.light->palette().color(QPalette::WindowText), QColor(224, 224, 224));
      QCOMPARE(pair.dark->palette().color(QPalette::WindowText), pair.colour);
      QVERIFY(pair.light->font().bold());
      name += pair.light->text();
    }
    QCOMPARE(name, QString("BankscriberVersion " BANKSCRIBER_VERSION));
    // QRect::right() is the last column inside the rectangle, so the next part begins one further:
    // with x 10 and width 40, right() is 49 and the neighbour starts at 50.
    QCOMPARE(box.LogoScri->x(), box.LogoBank->geometry().right() + 1);
  }

  void contactLabelUnderlinesOnlyWhileThePointerIsOverIt() {
    TAboutBox box;
    const QFont plain = box.ContactLink->font();
    QVERIFY(!plain.underline());
    MoveOver(box.ContactLink);
    QVERIFY(box.ContactLink->font().underline());
    // A second move over the label must leave the underline on, which a handler that merely
    // switched it over would not.
    MoveOver(box.ContactLink);
    QVERIFY(box.ContactLink->font().underline());
    QCOMPARE(box.ContactLink->palette().color(QPalette::WindowText), QColor(Qt::blue));
    QCOMPARE(box.ContactLink->cursor().shape(), Qt::PointingHandCursor);

    for (QWidget* other : std::initializer_list<QWidget*>{box.Frame, box.OKButton, box.LogoBerShadow, box.ProgramIcon}) {
      // The underline is put back before each part is tried, so every one of the four has to clear
      // it by itself.
      MoveOver(box.ContactLink);
      MoveOver(other);
      QVERIFY2(!box.ContactLink->font().underline(), qPrintable(other->objectName()));
    }
    // Only the underline is taken off before comparing, so a change of size, weight or family made
    // by the hovering would show.
    QFont back = box.ContactLink->font();
    back.setUnderline(false);
    QCOMPARE(back, plain);
  }

  void clickOpensTheContactTargetAndClosesTheBox() {
    OpenedUrls desktop;
    // From here on, opening a file URL calls the slot instead of starting a program on the
    // desktop.
    QDesktopServices::setUrlHandler("file", &desktop, "open");
    TAboutBox box("/opt/bankscriber/README.md", nullptr);
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    MoveOver(box.ContactLink);
    QTest::mouseClick(box.ContactLink, Qt::LeftButton);
    // Removed before the checks, because a failing QCOMPARE leaves the function at once and would
    // skip it. The handler is set for the whole process, while the object it calls is local.
    QDesktopServices::unsetUrlHandler("file");

    QCOMPARE(desktop.urls, QList<QUrl>({QUrl::fromLocalFile("/opt/bankscriber/README.md")}));
    QVERIFY(!box.isVisible());
    QCOMPARE(box.result(), int(QDialog::Rejected));
    QVERIFY2(box.ContactLink->font().underline(), "the box keeps its state while hidden");

    // OK closes with the OK result and opens nothing.
    box.show();
    QTest::mouseClick(box.OKButton, Qt::LeftButton);
    QCOMPARE(box.result(), int(QDialog::Accepted));
    // Still the one URL from the click on the link.
    QCOMPARE(desktop.urls.size(), 1);
  }
};

QTEST_MAIN(AboutBoxTest)
#include "AboutBoxTest.moc"
