/*
 * Builds a fixed-size dialog from designed coordinates and makes one label act as a link. The
 * constructor sets the font, derives the scale from it, places the parts, and then stretches the
 * layout if the description needs more lines. The dialog filters the mouse events of its children:
 * moves switch the contact label's underline on and off, and a left click released on it opens the
 * target and closes the box. The underline in the label's font is the only record of whether the
 * pointer is over it.
 */
#include "qt/AbtBox.h"

#include <QDesktopServices>
#include <algorithm>
#include <QMouseEvent>
#include <QUrl>

#include "qt/ProgramIcon.h"
#include "ins/ProgramVersion.h"
#include "commands/Unscramble.h"

namespace {

const char* const CommentsText =
    "This utility makes Cakewalk instrument file (*.ins) according to SoundFont banks (*.sf2) currently loaded in "
    "your SB AWE32/64 sound card(s). Later, you can import that file in Cakewalk to operate with friendly names of "
    "drum notes, melodic patches, banks and presets...";

void Paint(QLabel* label, const QColor& colour) {
  QPalette palette = label->palette();
  palette.setColor(QPalette::WindowText, colour);
  label->setPalette(palette);
}

}  // namespace

QLabel* TAboutBox::NewLabel(const QString& text, int left, int top, int width, int height) {
  // Panel1 is the parent: it owns the label, and the coordinates count from its corner. Both
  // Panel1 and scale_ must be set before the first call.
  auto* label = new QLabel(text, Panel1);
  label->setGeometry(scale_(left, top, width, height));
  return label;
}

TAboutBox::TAboutBox(QWidget* parent) : QDialog(parent) {
  setWindowTitle("    Almost All About Bankscriber");
  setWindowIcon(::ProgramIcon());
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
  setFont(DesignFont(font()));
  // The scale comes after setFont, since it is derived from the font that the dialog now has, and
  // before any part is placed.
  scale_ = DesignScale::For(font());
  setFixedSize(scale_(250, 206));

  Panel1 = new QFrame(this);
  Panel1->setGeometry(scale_(0, 0, 250, 170));
  // The lowered bevel lies inside a border of 2 pixels.
  auto* bevel = new QFrame(Panel1);
  bevel->setGeometry(2, 2, Panel1->width() - 4, Panel1->height() - 4);
  bevel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  bevel->setLineWidth(1);

  ProgramIcon = new QLabel(Panel1);
  ProgramIcon->setGeometry(scale_.X(12), scale_.Y(12), 32, 32);  // the icon keeps its own size
  ProgramIcon->setPixmap(ProgramPixmap());
  ProgramIcon->setScaledContents(true);

  Copyright = NewLabel("", 152, 15, 86, 26);
  Copyright->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  Copyright->setWordWrap(true);

  Comments = NewLabel(CommentsText, 12, 52, 226, 78);
  Comments->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  Comments->setWordWrap(true);

  Label1 = NewLabel("Report your problems here:", 19, 138, 127, 13);
  Label2 = NewLabel("", 149, 138, 82, 13);
  Paint(Label2, Qt::blue);
  Label2->setCursor(Qt::PointingHandCursor);

  CreateLogo();

  OKButton = new QPushButton("OK", this);
  OKButton->setGeometry(scale_(88, 176, 75, 25));
  OKButton->setDefault(true);
  connect(OKButton, &QPushButton::clicked, this, &QDialog::accept);

  MakeRoomForComments(bevel);

  // Runs after all parts are made, since a part added later would get no filter. Without tracking,
  // moves would arrive only while a button is held down.
  for (QWidget* part : findChildren<QWidget*>()) {
    part->setMouseTracking(true);
    part->installEventFilter(this);
  }
  FormCreate();
}

// Logo places are in pixels already: each dark copy lies exactly one pixel
// off its light copy.
QLabel* TAboutBox::LogoLabel(const QString& text, int left, int top, int width, const QColor& colour) {
  auto* label = new QLabel(text, Panel1);
  label->setGeometry(left, top, width, scale_.Y(13));
  QFont bold = font();
  bold.setBold(true);
  label->setFont(bold);
  label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  label->setWordWrap(true);
  Paint(label, colour);
  return label;
}

void TAboutBox::CreateLogo() {
  const QColor light(224, 224, 224);
  const QRect version = scale_(64, 28, 72, 13);
  Label6 = LogoLabel("Version " BANKSCRIBER_VERSION, version.x(), version.y(), version.width(), light);
  // The dark copy is made second, so it is drawn over the light one, which shows only as an upper
  // left edge.
  Label10 = LogoLabel("Version " BANKSCRIBER_VERSION, version.x() + 1, version.y() + 1, version.width(), QColor(0, 0, 0));

  // The name in three pieces side by side, each as wide as its text, the
  // whole centred where the version stands.
  const QString pieces[] = {"Bank", "scri", "ber"};
  const QColor darks[] = {QColor(128, 128, 128), QColor(80, 80, 80), QColor(0, 0, 0)};
  QLabel** lights[] = {&Label3, &Label4, &Label5};
  QLabel** shadows[] = {&Label7, &Label8, &Label9};
  // The same bold font that LogoLabel sets; with another one the measured widths would not fit the
  // pieces.
  QFont bold = font();
  bold.setBold(true);
  const QFontMetrics metrics(bold);
  int widths[3];
  int total = 0;
  for (int i = 0; i < 3; ++i) total += widths[i] = metrics.horizontalAdvance(pieces[i]) + 1;
  // The middle of the version label is 64 + 72 / 2. Unscaled, text widths of 30, 20 and 18 become
  // 31, 21 and 19, in all 71, so the pieces start at 65, 96 and 117.
  int left = scale_.X(64 + 36) - total / 2;
  for (int i = 0; i < 3; ++i) {
    *lights[i] = LogoLabel(pieces[i], left, scale_.Y(15), widths[i], light);
    *shadows[i] = LogoLabel(pieces[i], left + 1, scale_.Y(15) + 1, widths[i], darks[i]);
    left += widths[i];
  }
}

// The description sizes itself to its text; in a wider font it needs more
// lines, and what lies below it moves down by as much.
void TAboutBox::MakeRoomForComments(QWidget* bevel) {
  // A text that needs 91 pixels in a label of 78 gives 13, by which everything below moves down; a
  // text that fits gives 0 and leaves the layout alone.
  const int extra = std::max(0, Comments->heightForWidth(Comments->width()) - Comments->height());
  if (extra == 0) return;
  Comments->resize(Comments->width(), Comments->height() + extra);
  for (QWidget* below : {static_cast<QWidget*>(Label1), static_cast<QWidget*>(Label2),
                         static_cast<QWidget*>(OKButton)})
    below->move(below->x(), below->y() + extra);
  Panel1->resize(Panel1->width(), Panel1->height() + extra);
  bevel->resize(bevel->width(), bevel->height() + extra);
  setFixedSize(width(), height() + extra);
}

void TAboutBox::FormCreate() {
  Label2->setText(QString::fromStdString(Unscramble(StoredContactText)));
  Copyright->setText(QString::fromStdString(Unscramble(StoredCreditText)));
}

bool TAboutBox::eventFilter(QObject* watched, QEvent* event) {
  const bool onContact = watched == Label2;
  switch (event->type()) {
    case QEvent::MouseMove:
      onContact ? Label2MouseMove() : Panel1MouseMove();
      // Taken here: a label passes what it ignores on to the panel below.
      return onContact;
    case QEvent::MouseButtonPress:
      return onContact;  // so that the release comes back to the label
    case QEvent::MouseButtonRelease: {
      const auto* mouse = static_cast<const QMouseEvent*>(event);
      // The label that took the press also gets the release, even if the pointer has left it by
      // then. The rectangle check lets a user drag off the label to cancel.
      if (onContact && mouse->button() == Qt::LeftButton && Label2->rect().contains(mouse->position().toPoint())) {
        Label2Click();
        return true;
      }
      break;
    }
    default:
      break;
  }
  return QDialog::eventFilter(watched, event);
}

void TAboutBox::Label2MouseMove() {
  QFont font = Label2->font();
  // Moves arrive in quick succession; setting the font again for each would update the label for
  // nothing.
  if (font.underline()) return;
  font.setUnderline(true);
  Label2->setFont(font);
}

void TAboutBox::Panel1MouseMove() {
  QFont font = Label2->font();
  if (!font.underline()) return;
  font.setUnderline(false);
  Label2->setFont(font);
}

void TAboutBox::Label2Click() {
  // Whether the desktop opens it or not, the box has done its part.
  QDesktopServices::openUrl(QUrl(QString::fromStdString(Unscramble(StoredContactTarget))));
  reject();
}
