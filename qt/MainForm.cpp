/*
 * Builds the main window's widgets from the design table and routes user input to the presenter.
 * The constructor fixes the font and scale first, since sizes and places are computed from them,
 * then creates the controls, then opens the presenter, which drives the window back through its
 * view interface. Clicks and menu actions run through Handle, while one event filter on the
 * controls adds the key scrolling, Ctrl+C on buttons and focus moves that Qt's widgets don't
 * provide. The presenter's first command waits until the window has been painted.
 */
#include "qt/MainForm.h"

#include <QApplication>
#include <QKeyEvent>
#include <QScrollBar>
#include <QTimer>

#include "qt/ProgramIcon.h"

namespace {

using namespace MainDesign;

// The designed sizes are outside a Windows 95 frame of 4 pixels on each side
// and a caption of 19: here the window manager adds its own frame, so the
// window takes the inner sizes.
constexpr int FrameWidth = 8;
// The caption and both horizontal edges: 19 + 4 + 4 = 27. The width loses only its two sides, 4 +
// 4 = 8.
constexpr int FrameHeight = 27;

// Qt's keys for the keys the rules name.
constexpr struct {
  int qt;
  MainKey key;
} Keys[] = {{Qt::Key_PageUp, MainKey::PageUp}, {Qt::Key_PageDown, MainKey::PageDown}, {Qt::Key_Home, MainKey::Home},
            {Qt::Key_End, MainKey::End},       {Qt::Key_Up, MainKey::Up},             {Qt::Key_Down, MainKey::Down},
            {Qt::Key_F1, MainKey::F1}};

// Keys outside the table become Other, so callers can pass any key press without checking it
// first.
MainKey KeyOf(int qtKey) {
  for (const auto& k : Keys)
    if (k.qt == qtKey) return k.key;
  return MainKey::Other;
}

// The same table read backwards, to build a shortcut from a rule's key. A key without an entry
// gives 0, which is no key to Qt.
int QtKeyOf(MainKey key) {
  for (const auto& k : Keys)
    if (k.key == key) return k.qt;
  return 0;
}

// Slider actions let the scroll bar apply its own page and line steps and stop at its ends, so no
// positions are computed here.
QAbstractSlider::SliderAction SliderActionOf(PreviewScroll scroll) {
  switch (scroll) {
    case PreviewScroll::PageUp: return QAbstractSlider::SliderPageStepSub;
    case PreviewScroll::PageDown: return QAbstractSlider::SliderPageStepAdd;
    case PreviewScroll::Top: return QAbstractSlider::SliderToMinimum;
    case PreviewScroll::Bottom: return QAbstractSlider::SliderToMaximum;
    case PreviewScroll::LineUp: return QAbstractSlider::SliderSingleStepSub;
    case PreviewScroll::LineDown: return QAbstractSlider::SliderSingleStepAdd;
  }
  return QAbstractSlider::SliderNoAction;
}

// Ctrl+C as typed, or as the key with Ctrl held where no text comes.
bool IsCtrlC(const QKeyEvent& key) {
  // Ctrl with a letter types that letter's control character; C is the third letter, hence
  // character 3.
  return key.text() == QString(QChar(3)) || (key.key() == Qt::Key_C && (key.modifiers() & Qt::ControlModifier));
}

// The edit under the views that holds the focus while the preview is shown.
// Entering it never selects its text.
class FocusEdit final : public QLineEdit {
 public:
  using QLineEdit::QLineEdit;

 protected:
  // The base handler may select the whole text when focus arrives by Tab, so the selection is
  // cleared after it has run.
  void focusInEvent(QFocusEvent* event) override {
    QLineEdit::focusInEvent(event);
    deselect();
  }
};

}  // namespace

// Turns design units into pixels, relative to the control's parent. It needs scale_ to be set
// already.
void TMainForm::Place(QWidget* control, MainControl design) const {
  const DesignPlace place = Of(design).place;
  control->setGeometry(scale_(place.left, place.top, place.width, place.height));
}

// Valid only for controls that have been created: CreateMenus and SetTabOrder look widgets up here
// and so must run after the buttons and radio buttons exist.
QWidget* TMainForm::Control(MainControl control) const {
  switch (control) {
    case MainControl::Banks: return btnBanks;
    case MainControl::RadioGroup: return RadioGroup;
    case MainControl::Drums: return rbDrums;
    case MainControl::Auto: return rbAuto;
    case MainControl::Multilayered: return rbMultilayered;
    case MainControl::Preview: return btnPreview;
    case MainControl::Save: return btnSave;
    case MainControl::Focus: return edFocus;
    case MainControl::Tree: return AweTree;
    case MainControl::List: return PreviewText;
  }
  return nullptr;
}

TMainForm::TMainForm(MainServices services, MessageLayer& messages, SaveDialogLayer& saveDialog, QWidget* parent)
    : QWidget(parent), messages_(messages), presenter_(*this, std::move(services), messages, saveDialog) {
  setWindowTitle(MainCaption);
  setWindowIcon(ProgramIcon());
  setFont(DesignFont(font()));
  scale_ = DesignScale::For(font());
  // Qt holds back the resize event of a window not yet shown, so resizeEvent runs only once the
  // controls it lays out exist.
  resize(scale_(Width - FrameWidth, Height - FrameHeight));
  setMinimumSize(scale_(MinimumWidth - FrameWidth, MinimumHeight - FrameHeight));
  CreateControls();
  // Must follow CreateControls, so that whatever the presenter asks of its view finds the widgets
  // in place.
  presenter_.Open();
  // The window opens with the focus on the first control of the tab order.
  btnBanks->setFocus();
}

void TMainForm::CreateControls() {
  Band = new QWidget(this);
  Band->setObjectName("bvSpace");

  edFocus = new FocusEdit(Of(MainControl::Focus).caption, this);
  edFocus->setObjectName(Of(MainControl::Focus).name);
  Place(edFocus, MainControl::Focus);
  edFocus->setFrame(false);
  // Read-only, so nothing can be typed into it; a length limit would cut
  // its own text to one letter here.
  edFocus->setReadOnly(true);
  edFocus->setFixedHeight(scale_.Y(Of(MainControl::Focus).place.height));

  AweTree = new QTreeWidget(this);
  AweTree->setObjectName(Of(MainControl::Tree).name);
  Place(AweTree, MainControl::Tree);
  AweTree->setHeaderHidden(true);
  AweTree->setIndentation(TreeIndent);
  AweTree->setEditTriggers(QAbstractItemView::NoEditTriggers);

  PreviewText = new QListView(this);
  PreviewText->setObjectName(Of(MainControl::List).name);
  Place(PreviewText, MainControl::List);
  PreviewText->setFocusPolicy(Qt::ClickFocus);  // not a tab stop
  // The list takes one row's height for all rows, so laying out a long preview doesn't have to
  // measure, and so decode, each line.
  PreviewText->setUniformItemSizes(true);
  PreviewText->setEditTriggers(QAbstractItemView::NoEditTriggers);
  PreviewText->setFont(font());
  previewLines_ = new PreviewModel(PreviewText);
  PreviewText->setModel(previewLines_);

  // The order matters: the menus attach to controls made earlier, CardsView needs the CopyTextItem
  // that CreateMenus makes, and the tab order needs every designed control.
  CreateButtons();
  CreateRadioGroup();
  CreateMenus();
  CardsView = new TUserCardsView(this, AweTree, CopyTextItem, presenter_.UserCards(), messages_,
                                 [this](std::optional<TreePlace> place) { presenter_.CardsChanged(place); });
  SetTabOrder();

  // RadioGroup is not watched, so focus reaching it is noticed through the FocusOut of the button
  // that lost it.
  for (QWidget* control : std::initializer_list<QWidget*>{edFocus, AweTree, PreviewText, btnBanks, btnPreview, btnSave,
                                                          rbDrums, rbAuto, rbMultilayered})
    control->installEventFilter(this);
}

void TMainForm::CreateButtons() {
  // Each row holds a reference to the member pointer, so the loop below fills the form's own
  // fields.
  const struct {
    QPushButton*& button;
    MainControl design;
  } buttons[] = {{btnBanks, MainControl::Banks}, {btnPreview, MainControl::Preview}, {btnSave, MainControl::Save}};
  for (const auto& b : buttons) {
    b.button = new QPushButton(Of(b.design).caption, this);
    b.button->setObjectName(Of(b.design).name);
    b.button->setAutoDefault(false);
    Place(b.button, b.design);
    b.button->setToolTip(Of(b.design).hint);
    b.button->setToolTipDuration(HintDuration);
  }
  connect(btnBanks, &QPushButton::clicked, this, [this] { Handle([this] { presenter_.Banks(); }); });
  connect(btnPreview, &QPushButton::clicked, this, [this] { Handle([this] { presenter_.Preview(); }); });
  connect(btnSave, &QPushButton::clicked, this, [this] { Handle([this] { presenter_.Save(); }); });
}

void TMainForm::CreateRadioGroup() {
  RadioGroup = new QGroupBox(Of(MainControl::RadioGroup).caption, this);
  RadioGroup->setObjectName(Of(MainControl::RadioGroup).name);
  Place(RadioGroup, MainControl::RadioGroup);
  const struct {
    QRadioButton*& button;
    MainControl design;
  } radios[] = {{rbDrums, MainControl::Drums}, {rbAuto, MainControl::Auto}, {rbMultilayered, MainControl::Multilayered}};
  for (const auto& r : radios) {
    r.button = new QRadioButton(Of(r.design).caption, RadioGroup);
    r.button->setObjectName(Of(r.design).name);
    // The parent is the group box, so the designed place of a radio button counts from the box's
    // corner, not the window's.
    Place(r.button, r.design);
    r.button->setToolTip(Of(r.design).hint);
    r.button->setToolTipDuration(HintDuration);
  }
  // One button has to be checked from the start: ChosenMode takes neither Drums nor Auto checked
  // to mean Multilayered.
  rbDrums->setChecked(true);
}

void TMainForm::CreateMenus() {
  CopyTextMenu = new QMenu(this);
  CopyTextMenu->setObjectName("CopyTextMenu");
  CopyTextItem = CopyTextMenu->addAction(CopyItemText);
  CopyTextItem->setObjectName("CopyTextItem");
  CopyTextItem->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_C));
  // The shortcut belongs to the controls that carry the menu, not the window.
  CopyTextItem->setShortcutContext(Qt::WidgetShortcut);
  connect(CopyTextItem, &QAction::triggered, this, [this] { Handle([this] { presenter_.Copy(); }); });
  for (const ControlDesign& design : Controls) {
    if (!MainKeys::CarriesCopyMenu(design.control)) continue;
    QWidget* view = Control(design.control);
    // Attaching the action to the view is what makes its widget-only shortcut work while that view
    // has the focus.
    view->addAction(CopyTextItem);
    view->setContextMenuPolicy(Qt::CustomContextMenu);
  }
  // The tree's menu also holds the user's cards: CardsView shows it.
  connect(PreviewText, &QWidget::customContextMenuRequested, this,
          [this](const QPoint& at) { CopyTextMenu->popup(PreviewText->mapToGlobal(at)); });

  // Window managers own their title-bar menus: the About command is F1 and
  // the context menu of the top band.
  AboutItem = new QAction(AboutItemText, this);
  AboutItem->setObjectName("AboutItem");
  AboutItem->setShortcut(QKeySequence(QtKeyOf(MainKeys::AboutKey)));
  AboutItem->setShortcutContext(Qt::WindowShortcut);
  // A window shortcut works only if its action belongs to a widget of that window; the band's menu
  // alone would not make F1 work.
  addAction(AboutItem);
  connect(AboutItem, &QAction::triggered, this, [this] { Handle([this] { ShowAbout(); }); });
  BandMenu = new QMenu(this);
  BandMenu->addAction(AboutItem);
  Band->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(Band, &QWidget::customContextMenuRequested, this,
          [this](const QPoint& at) { BandMenu->popup(Band->mapToGlobal(at)); });
}

void TMainForm::SetTabOrder() {
  // The group box itself takes no focus here: its buttons do.
  QWidget* previous = nullptr;
  for (const ControlDesign& design : Controls) {
    if (design.control == MainControl::RadioGroup) continue;
    // Each call puts one control directly after the previous one, so the pairs chain into the
    // order of Controls. The first control has no predecessor and makes no call.
    if (previous) setTabOrder(previous, Control(design.control));
    previous = Control(design.control);
  }
}

void TMainForm::paintEvent(QPaintEvent* event) {
  QWidget::paintEvent(event);
  // The zero timer lets this paint finish and control return to the event loop first; starting
  // here would hold up the window's first picture.
  if (!presenter_.Started()) QTimer::singleShot(0, this, [this] { presenter_.Start(); });
}

void TMainForm::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  const int inner = width() - 2 * BorderWidth;
  const int band = scale_.Y(BandHeight);
  Band->setGeometry(BorderWidth, BorderWidth, inner, band);
  // Both views get the same area, as one replaces the other. For example, with a border of 2 and a
  // scaled band of 40, a 400 x 300 window gives them 396 x 256 at (2, 42).
  const QRect below(BorderWidth, BorderWidth + band, inner, height() - 2 * BorderWidth - band);
  AweTree->setGeometry(below);
  PreviewText->setGeometry(below);
}

void TMainForm::Handle(const std::function<void()>& command) { presenter_.Handle(command); }

// Only adds to what the controls do: each case falls through to the base filter, so the watched
// control still receives its event.
bool TMainForm::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::KeyPress: {
      const auto& key = static_cast<const QKeyEvent&>(*event);
      ScrollPreview(KeyOf(key.key()));
      // The views copy through their menu's shortcut; the buttons here.
      const std::optional<MainControl> control = DesignOf(watched);
      // Views that carry the copy menu are left out because their shortcut already copies;
      // handling them here too could copy twice.
      if (control && MainKeys::CopiesOnCtrlC(*control) && !MainKeys::CarriesCopyMenu(*control) && IsCtrlC(key))
        Handle([this] { presenter_.Copy(); });
      break;  // the key still reaches the control
    }
    case QEvent::FocusIn:
      if (watched == PreviewText) PassFocus(MainControl::List);
      break;
    case QEvent::FocusOut: {
      const std::optional<MainControl> control = DesignOf(watched);
      // Qt has already switched to the new focus widget when FocusOut is delivered, so this test
      // sees where the focus went. Only a move from a button onto the group box is redirected.
      if (control && MainKeys::IsButton(*control) && QApplication::focusWidget() == RadioGroup)
        PassFocus(MainControl::RadioGroup);
      break;
    }
    default:
      break;
  }
  return QWidget::eventFilter(watched, event);
}

std::optional<MainControl> TMainForm::DesignOf(const QObject* widget) const {
  for (const ControlDesign& design : Controls)
    if (Control(design.control) == widget) return design.control;
  return std::nullopt;
}

void TMainForm::ScrollPreview(MainKey key) {
  const std::optional<PreviewScroll> scroll = MainKeys::ScrollOf(key);
  // Hidden is the view's own state, so keys pressed while the tree is shown leave the preview's
  // position alone.
  if (!scroll || PreviewText->isHidden()) return;
  PreviewText->verticalScrollBar()->triggerAction(SliderActionOf(*scroll));
}

void TMainForm::PassFocus(MainControl landed) {
  const auto chosen = [this](MainControl choice) {
    // The cast holds only for Drums, Auto and Multilayered, so the focus rules may ask about no
    // other control.
    return static_cast<const QRadioButton*>(Control(choice))->isChecked();
  };
  const MainControl target = MainKeys::FocusFor(landed, chosen);
  // When the rules accept the landing place nothing is set, which avoids a needless further focus
  // change.
  if (target != landed) Control(target)->setFocus();
}

void TMainForm::ShowAbout() {
  // The box is not owned by the window; until SetAboutBox has supplied one, the command does
  // nothing.
  if (aboutBox_) aboutBox_->exec();
}
