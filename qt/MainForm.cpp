#include "qt/MainForm.h"

#include <QApplication>
#include <QKeyEvent>
#include <QScrollBar>
#include <QTimer>

#include "qt/ProgramIcon.h"

namespace {

// The window as designed was 300 x 280 outside and no smaller than 243 x 194,
// with a Windows 95 frame of 4 pixels on each side and a caption of 19: here
// the window manager adds its own frame, so these are the inner sizes.
constexpr int FrameWidth = 8;
constexpr int FrameHeight = 27;
constexpr int BandHeight = 81;
constexpr int BorderWidth = 1;
constexpr int HintDuration = 5000;

// The edit under the views that holds the focus while the preview is shown.
// Entering it never selects its text.
class FocusEdit final : public QLineEdit {
 public:
  using QLineEdit::QLineEdit;

 protected:
  void focusInEvent(QFocusEvent* event) override {
    QLineEdit::focusInEvent(event);
    deselect();
  }
};

}  // namespace

void TMainForm::Place(QWidget* control, int left, int top, int width, int height) const {
  control->setGeometry(scale_(left, top, width, height));
}

TMainForm::TMainForm(MainServices services, MessageLayer& messages, SaveDialogLayer& saveDialog, QWidget* parent)
    : QWidget(parent), messages_(messages), presenter_(*this, std::move(services), messages, saveDialog) {
  setWindowTitle(MainCaption);
  setWindowIcon(ProgramIcon());
  setFont(DesignFont(font()));
  scale_ = DesignScale::For(font());
  resize(scale_(300 - FrameWidth, 280 - FrameHeight));
  setMinimumSize(scale_(243 - FrameWidth, 194 - FrameHeight));
  CreateControls();
  presenter_.Open();
  // The window opens with the focus on the first control of the tab order.
  btnBanks->setFocus();
}

void TMainForm::CreateControls() {
  bvSpace = new QWidget(this);
  bvSpace->setObjectName("bvSpace");

  edFocus = new FocusEdit("edFocus", this);
  edFocus->setObjectName("edFocus");
  Place(edFocus, 8, 88, 65, 17);
  edFocus->setFrame(false);
  // Read-only, so nothing can be typed into it; a length limit would cut
  // its own text to one letter here.
  edFocus->setReadOnly(true);
  edFocus->setFixedHeight(scale_.Y(17));

  AweTree = new QTreeWidget(this);
  AweTree->setObjectName("AweTree");
  Place(AweTree, 8, 109, 73, 52);
  AweTree->setHeaderHidden(true);
  AweTree->setIndentation(19);
  AweTree->setEditTriggers(QAbstractItemView::NoEditTriggers);

  PreviewText = new QListView(this);
  PreviewText->setObjectName("PreviewText");
  Place(PreviewText, 81, 88, 88, 73);
  PreviewText->setFocusPolicy(Qt::ClickFocus);  // not a tab stop
  PreviewText->setUniformItemSizes(true);
  PreviewText->setEditTriggers(QAbstractItemView::NoEditTriggers);
  PreviewText->setFont(font());
  previewLines_ = new PreviewModel(PreviewText);
  PreviewText->setModel(previewLines_);

  CreateButtons();
  CreateRadioGroup();
  CreateMenus();
  CardsView = new TUserCardsView(this, AweTree, CopyTextItem, presenter_.UserCards(), messages_,
                                 [this](std::optional<TreePlace> place) { presenter_.CardsChanged(place); });
  SetTabOrder();

  for (QWidget* control : std::initializer_list<QWidget*>{edFocus, AweTree, PreviewText, btnBanks, btnPreview, btnSave,
                                                          rbDrums, rbAuto, rbMultilayered})
    control->installEventFilter(this);
}

void TMainForm::CreateButtons() {
  const struct {
    QPushButton*& button;
    const char* name;
    const char* caption;
    int top;
    const char* hint;
  } buttons[] = {
      {btnBanks, "btnBanks", "&Banks", 5, "Refresh the list of all SoundFont banks\ncurrently loaded in your AWE32/64."},
      {btnPreview, "btnPreview", "&Preview", 29,
       "Build and preview Cakewalk instrument\nfile containing all those friendly names."},
      {btnSave, "btnSave", "&Save .INS", 53, "Just file saving. Then, you should go\nto Cakewalk and import it manually."},
  };
  for (const auto& b : buttons) {
    b.button = new QPushButton(b.caption, this);
    b.button->setObjectName(b.name);
    b.button->setAutoDefault(false);
    Place(b.button, 4, b.top, 68, 22);
    b.button->setToolTip(b.hint);
    b.button->setToolTipDuration(HintDuration);
  }
  connect(btnBanks, &QPushButton::clicked, this, [this] { Handle([this] { presenter_.Banks(); }); });
  connect(btnPreview, &QPushButton::clicked, this, [this] { Handle([this] { presenter_.Preview(); }); });
  connect(btnSave, &QPushButton::clicked, this, [this] { Handle([this] { presenter_.Save(); }); });
}

void TMainForm::CreateRadioGroup() {
  RadioGroup = new QGroupBox(" Extract Note Names: ", this);
  RadioGroup->setObjectName("RadioGroup");
  Place(RadioGroup, 80, 3, 149, 72);
  const struct {
    QRadioButton*& button;
    const char* name;
    const char* caption;
    int top;
    const char* hint;
  } radios[] = {
      {rbDrums, "rbDrums", "For &drum banks only", 16,
       "Select to extract note names for\ninstruments located in drum\nbanks only"},
      {rbAuto, "rbAuto", "For &autodetected drums", 32,
       "Select to automatically detect\ninstruments designed as drum banks\nand extract note names for them"},
      {rbMultilayered, "rbMultilayered", "For all &multilayered", 48,
       "Select to extract note names for\nall multilayered instruments both\nin melodic and drum banks"},
  };
  for (const auto& r : radios) {
    r.button = new QRadioButton(r.caption, RadioGroup);
    r.button->setObjectName(r.name);
    Place(r.button, 7, r.top, 137, 17);
    r.button->setToolTip(r.hint);
    r.button->setToolTipDuration(HintDuration);
  }
  rbDrums->setChecked(true);
}

void TMainForm::CreateMenus() {
  CopyTextMenu = new QMenu(this);
  CopyTextMenu->setObjectName("CopyTextMenu");
  CopyTextItem = CopyTextMenu->addAction("&Copy all to clipboard");
  CopyTextItem->setObjectName("CopyTextItem");
  CopyTextItem->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_C));
  // The shortcut belongs to the controls that carry the menu, not the window.
  CopyTextItem->setShortcutContext(Qt::WidgetShortcut);
  connect(CopyTextItem, &QAction::triggered, this, [this] { Handle([this] { presenter_.Copy(); }); });
  for (QWidget* view : {static_cast<QWidget*>(AweTree), static_cast<QWidget*>(PreviewText)}) {
    view->addAction(CopyTextItem);
    view->setContextMenuPolicy(Qt::CustomContextMenu);
  }
  // The tree's menu also holds the user's cards: CardsView shows it.
  connect(PreviewText, &QWidget::customContextMenuRequested, this,
          [this](const QPoint& at) { CopyTextMenu->popup(PreviewText->mapToGlobal(at)); });

  // Window managers own their title-bar menus: the About command is F1 and
  // the context menu of the top band.
  AboutItem = new QAction("&About Bankscriber...", this);
  AboutItem->setObjectName("AboutItem");
  AboutItem->setShortcut(QKeySequence(Qt::Key_F1));
  AboutItem->setShortcutContext(Qt::WindowShortcut);
  addAction(AboutItem);
  connect(AboutItem, &QAction::triggered, this, [this] { Handle([this] { ShowAbout(); }); });
  BandMenu = new QMenu(this);
  BandMenu->addAction(AboutItem);
  bvSpace->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(bvSpace, &QWidget::customContextMenuRequested, this,
          [this](const QPoint& at) { BandMenu->popup(bvSpace->mapToGlobal(at)); });
}

void TMainForm::SetTabOrder() {
  // Banks, the note-name group, Preview, Save, edFocus, the tree; the list
  // is no tab stop.
  setTabOrder(btnBanks, rbDrums);
  setTabOrder(rbDrums, rbAuto);
  setTabOrder(rbAuto, rbMultilayered);
  setTabOrder(rbMultilayered, btnPreview);
  setTabOrder(btnPreview, btnSave);
  setTabOrder(btnSave, edFocus);
  setTabOrder(edFocus, AweTree);
  setTabOrder(AweTree, PreviewText);
}

void TMainForm::paintEvent(QPaintEvent* event) {
  QWidget::paintEvent(event);
  if (!presenter_.Started()) QTimer::singleShot(0, this, [this] { presenter_.Start(); });
}

void TMainForm::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  const int inner = width() - 2 * BorderWidth;
  const int band = scale_.Y(BandHeight);
  bvSpace->setGeometry(BorderWidth, BorderWidth, inner, band);
  const QRect below(BorderWidth, BorderWidth + band, inner, height() - 2 * BorderWidth - band);
  AweTree->setGeometry(below);
  PreviewText->setGeometry(below);
}

void TMainForm::Handle(const std::function<void()>& command) { presenter_.Handle(command); }

bool TMainForm::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::KeyPress: {
      const auto& key = static_cast<const QKeyEvent&>(*event);
      FormKeyDown(key.key());
      if (watched == btnBanks || watched == btnPreview) btnCtrlCKeyPress(key);
      break;  // the key still reaches the control
    }
    case QEvent::FocusIn:
      if (watched == PreviewText) PreviewTextEnter();
      break;
    case QEvent::FocusOut:
      if (watched == btnBanks || watched == btnPreview || watched == btnSave) buttonsOnExit();
      break;
    default:
      break;
  }
  return QWidget::eventFilter(watched, event);
}

void TMainForm::FormKeyDown(int key) {
  if (PreviewText->isHidden()) return;
  QScrollBar* bar = PreviewText->verticalScrollBar();
  switch (key) {
    case Qt::Key_PageUp: bar->triggerAction(QAbstractSlider::SliderPageStepSub); break;
    case Qt::Key_PageDown: bar->triggerAction(QAbstractSlider::SliderPageStepAdd); break;
    case Qt::Key_End: bar->triggerAction(QAbstractSlider::SliderToMaximum); break;
    case Qt::Key_Home: bar->triggerAction(QAbstractSlider::SliderToMinimum); break;
    case Qt::Key_Up: bar->triggerAction(QAbstractSlider::SliderSingleStepSub); break;
    case Qt::Key_Down: bar->triggerAction(QAbstractSlider::SliderSingleStepAdd); break;
    default: break;
  }
}

void TMainForm::PreviewTextEnter() { edFocus->setFocus(); }

void TMainForm::buttonsOnExit() {
  // Arrow keys may land on the group box itself; the choice inside it is
  // where the focus belongs.
  if (QApplication::focusWidget() != RadioGroup) return;
  if (rbDrums->isChecked())
    rbDrums->setFocus();
  else if (rbAuto->isChecked())
    rbAuto->setFocus();
  else
    rbMultilayered->setFocus();
}

void TMainForm::btnCtrlCKeyPress(const QKeyEvent& key) {
  const bool ctrlC = key.text() == QString(QChar(3)) ||
                     (key.key() == Qt::Key_C && (key.modifiers() & Qt::ControlModifier));
  if (ctrlC) Handle([this] { presenter_.Copy(); });
}

void TMainForm::ShowAbout() {
  if (aboutBox_) aboutBox_->exec();
}
