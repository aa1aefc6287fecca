/*
 * Builds the About dialog from the places, texts and colours in AboutDesign, fitted to the font in
 * use, and turns one of its labels into a link. The constructor fixes the font first, takes the
 * scale from it, and then creates the panel, labels, logo and button, since each step uses what
 * the earlier ones made. Once everything is placed, the box grows if the description needs more
 * lines. An event filter on the child widgets then drives the link's underline and its click.
 */
#include "qt/AboutBox.h"

#include <QDesktopServices>
#include <QMouseEvent>
#include <QUrl>
#include <algorithm>
#include <string_view>
#include <utility>

#include "commands/AboutDesign.h"
#include "platform/PathStatus.h"
#include "platform/ProgramFolder.h"
#include "qt/ProgramIcon.h"

namespace {

QColor ColourOf(DesignColour colour) { return QColor(colour.red, colour.green, colour.blue); }

void Paint(QLabel* label, const QColor& colour) {
  QPalette palette = label->palette();
  palette.setColor(QPalette::WindowText, colour);
  label->setPalette(palette);
}

// A folder at the path does not count, so AboutReadme is given a test that only a file passes.
bool IsFile(const std::string& path) { return StatusOf(path).kind == PathStatus::Kind::File; }

}  // namespace

QLabel* TAboutBox::NewLabel(const AboutLabelDesign& design) {
  auto* label = new QLabel(design.text, Frame);
  label->setObjectName(design.name);
  label->setGeometry(scale_(design.place));
  if (design.centred) {
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    label->setWordWrap(true);
  }
  Paint(label, ColourOf(design.colour));
  return label;
}

TAboutBox::TAboutBox(QWidget* parent) : TAboutBox(AboutReadme(ProgramFolder(), IsFile), parent) {}

TAboutBox::TAboutBox(std::string readme, QWidget* parent) : QDialog(parent), readme_(std::move(readme)) {
  setWindowTitle(AboutDesign::Caption);
  // The leading :: is needed: inside the class, ProgramIcon is the label member, which hides the
  // function.
  setWindowIcon(::ProgramIcon());
  // CustomizeWindowHint drops the default title bar buttons, so just the ones listed here appear.
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
  // Set before the scale is measured and before any child exists: the children inherit this font,
  // so their text matches the places computed from it.
  setFont(DesignFont(font()));
  scale_ = DesignScale::For(font());
  setFixedSize(scale_(AboutDesign::Width, AboutDesign::Height));

  Frame = new QFrame(this);
  Frame->setGeometry(scale_(AboutDesign::Panel));
  // The lowered bevel lies inside a border of 2 pixels.
  auto* bevel = new QFrame(Frame);
  bevel->setGeometry(2, 2, Frame->width() - 4, Frame->height() - 4);
  bevel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  bevel->setLineWidth(1);

  ProgramIcon = new QLabel(Frame);
  const DesignPlace icon = AboutDesign::Icon;
  ProgramIcon->setGeometry(scale_.X(icon.left), scale_.Y(icon.top), icon.width, icon.height);  // its own size
  ProgramIcon->setPixmap(ProgramPixmap());
  ProgramIcon->setScaledContents(true);

  // The table must hold the names of the contact, comments and prompt labels: the pointers have no
  // initial value and are used below. Wrapping the names in string_view compares their characters,
  // not their addresses.
  for (const AboutLabelDesign& design : AboutDesign::Labels) {
    QLabel* label = NewLabel(design);
    if (design.name == std::string_view("Copyright")) Copyright = label;
    if (design.name == std::string_view(AboutDesign::CommentsLabel)) Comments = label;
    if (design.name == std::string_view("Label1")) ReportPrompt = label;
    if (design.name == std::string_view(AboutDesign::ContactLabel)) ContactLink = label;
  }
  ContactLink->setCursor(Qt::PointingHandCursor);

  CreateLogo();

  OKButton = new QPushButton(AboutDesign::OkCaption, this);
  OKButton->setGeometry(scale_(AboutDesign::OkButton));
  OKButton->setDefault(true);
  connect(OKButton, &QPushButton::clicked, this, &QDialog::accept);

  MakeRoomForComments(bevel);

  // Runs after the last child is created, as later ones would be missed. Without tracking, a
  // widget reports moves only while a button is held.
  for (QWidget* part : findChildren<QWidget*>()) {
    part->setMouseTracking(true);
    part->installEventFilter(this);
  }
}

// Logo places are in pixels already: each dark copy lies exactly one pixel
// off its light copy.
QLabel* TAboutBox::LogoLabel(const QString& text, int left, int top, int width, const QColor& colour) {
  auto* label = new QLabel(text, Frame);
  label->setGeometry(left, top, width, scale_.Y(AboutDesign::LogoHeight));
  QFont bold = font();
  bold.setBold(true);
  label->setFont(bold);
  label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  label->setWordWrap(true);
  Paint(label, colour);
  return label;
}

void TAboutBox::CreateLogo() {
  const QColor light = ColourOf(AboutDesign::LogoLight);
  const AboutDesign::LogoPiece& version = AboutDesign::Version;
  const QRect place = scale_(AboutDesign::VersionPlace);
  VersionLogo = LogoLabel(version.text, place.x(), place.y(), place.width(), light);
  // A sibling created later lies on top, so the dark copy covers the light one and leaves its
  // upper left edges showing.
  VersionShadow = LogoLabel(version.text, place.x() + 1, place.y() + 1, place.width(), ColourOf(version.dark));

  // In the order of NamePieces, which may not have more entries than these arrays.
  QLabel** lights[] = {&LogoBank, &LogoScri, &LogoBer};
  QLabel** shadows[] = {&LogoBankShadow, &LogoScriShadow, &LogoBerShadow};
  QFont bold = font();
  bold.setBold(true);
  const QFontMetrics metrics(bold);
  int widths[AboutDesign::NamePieces.size()];
  int total = 0;
  for (std::size_t i = 0; i < AboutDesign::NamePieces.size(); ++i)
    total += widths[i] = metrics.horizontalAdvance(AboutDesign::NamePieces[i].text) + 1;
  // Centres the pieces as one word. With text widths 30, 25 and 20, the labels are 31, 26 and 21
  // wide, 78 in all; around a centre of 150 they start at 111, 142 and 168.
  int left = scale_.X(AboutDesign::NameCentre) - total / 2;
  const int top = scale_.Y(AboutDesign::NameTop);
  for (std::size_t i = 0; i < AboutDesign::NamePieces.size(); ++i) {
    const AboutDesign::LogoPiece& piece = AboutDesign::NamePieces[i];
    *lights[i] = LogoLabel(piece.text, left, top, widths[i], light);
    *shadows[i] = LogoLabel(piece.text, left + 1, top + 1, widths[i], ColourOf(piece.dark));
    left += widths[i];
  }
}

// The description sizes itself to its text; in a wider font it needs more
// lines, and what lies below it moves down by as much.
void TAboutBox::MakeRoomForComments(QWidget* bevel) {
  // A description 52 pixels high that needs 65 gives 13, and the button, panel and dialog all
  // follow by 13; one with room to spare gives 0, so nothing shrinks.
  const int extra = std::max(0, Comments->heightForWidth(Comments->width()) - Comments->height());
  if (extra == 0) return;
  Comments->resize(Comments->width(), Comments->height() + extra);
  for (QWidget* below : {static_cast<QWidget*>(ReportPrompt), static_cast<QWidget*>(ContactLink),
                         static_cast<QWidget*>(OKButton)})
    below->move(below->x(), below->y() + extra);
  Frame->resize(Frame->width(), Frame->height() + extra);
  bevel->resize(bevel->width(), bevel->height() + extra);
  // The fixed size set earlier would hold back a plain resize.
  setFixedSize(width(), height() + extra);
}

bool TAboutBox::eventFilter(QObject* watched, QEvent* event) {
  const bool onContact = watched == ContactLink;
  switch (event->type()) {
    case QEvent::MouseMove:
      onContact ? UnderlineContact() : PlainContact();
      // Taken here: a label passes what it ignores on to the panel below.
      return onContact;
    case QEvent::MouseButtonPress:
      return onContact;  // so that the release comes back to the label
    case QEvent::MouseButtonRelease: {
      const auto* mouse = static_cast<const QMouseEvent*>(event);
      // The pressed label receives the release even when the pointer has left it, so dragging off
      // before letting go cancels the click.
      if (onContact && mouse->button() == Qt::LeftButton && ContactLink->rect().contains(mouse->position().toPoint())) {
        OpenContact();
        return true;
      }
      break;
    }
    default:
      break;
  }
  return QDialog::eventFilter(watched, event);
}

void TAboutBox::UnderlineContact() {
  QFont font = ContactLink->font();
  // Called on every mouse move over the label, so the font is set only when it changes.
  if (font.underline()) return;
  font.setUnderline(true);
  ContactLink->setFont(font);
}

void TAboutBox::PlainContact() {
  QFont font = ContactLink->font();
  if (!font.underline()) return;
  font.setUnderline(false);
  ContactLink->setFont(font);
}

// Closes the box with the result Rejected, where OK gives Accepted, even if readme_ is empty and
// nothing is opened.
void TAboutBox::OpenContact() {
  // Whether the desktop opens it or not, the box has done its part.
  if (!readme_.empty()) QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromStdString(readme_)));
  reject();
}
