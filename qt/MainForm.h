#pragma once
// The main window: the banks tree and the preview list over one band of
// buttons, in Qt's widgets; the commands Banks, Preview, Save .INS and Copy
// all are the presenter's.

#include <QAction>
#include <QDialog>
#include <QGroupBox>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>
#include <QWidget>
#include <chrono>
#include <functional>
#include <optional>
#include <string>

#include "qt/DesignScale.h"
#include "qt/MessageBoxes.h"
#include "qt/PreviewModel.h"
#include "qt/SaveFileDialog.h"
#include "commands/MainDesign.h"
#include "commands/MainKeys.h"
#include "commands/MainPresenter.h"
#include "qt/UserCardsView.h"

class TMainForm final : public QWidget, private MainView {
  Q_OBJECT

 public:
  TMainForm(MainServices services, MessageLayer& messages, SaveDialogLayer& saveDialog, QWidget* parent = nullptr);

  // The controls, in creation order: a later one lies above an earlier one.
  QWidget* Band;
  QLineEdit* edFocus;
  QTreeWidget* AweTree;
  QListView* PreviewText;
  QPushButton* btnBanks;
  QPushButton* btnPreview;
  QPushButton* btnSave;
  QGroupBox* RadioGroup;
  QRadioButton* rbDrums;
  QRadioButton* rbAuto;
  QRadioButton* rbMultilayered;
  QMenu* CopyTextMenu;
  QAction* CopyTextItem;
  // The About command: F1, and the context menu of the top band.
  QAction* AboutItem;
  QMenu* BandMenu;
  // The user's own cards: the tree's menu and keys, and drops.
  TUserCardsView* CardsView;

  // How much the designed places grew for the font.
  const DesignScale& Scale() const { return scale_; }
  TMainPresenter& Presenter() { return presenter_; }
  const TMainCommands& Commands() const { return presenter_.Commands(); }
  const TUserCardCommands& UserCards() const { return presenter_.UserCards(); }
  const TSaveDialogState& SaveDialog() const { return presenter_.SaveDialog(); }
  void SetAboutBox(QDialog* box) { aboutBox_ = box; }
  // How long a build runs before it shows its progress.
  void SetProgressMoment(std::chrono::milliseconds moment) { progressMoment_ = moment; }

  // The first Banks command, once. The window runs it itself once it has been
  // drawn, so that it appears at once however long detection takes.
  void Start() { presenter_.Start(); }

  NoteNameMode ChosenMode() const override;
  void ShowAbout();

  // Runs a command as a handler does: what it throws is shown, and the
  // window goes on.
  void Handle(const std::function<void()>& command);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void Place(QWidget* control, MainControl design) const;
  QWidget* Control(MainControl control) const;
  void CreateControls();
  void CreateButtons();
  void CreateRadioGroup();
  void CreateMenus();
  void SetTabOrder();
  // The design's name of a control, none for any other widget.
  std::optional<MainControl> DesignOf(const QObject* widget) const;
  void ScrollPreview(MainKey key);
  // Moves the focus from where it landed to where the rules want it.
  void PassFocus(MainControl landed);

  // The view the presenter drives.
  void ShowBanksView() override;
  void ShowPreviewView() override;
  bool TreeShown() const override { return !AweTree->isHidden(); }
  void DrawTree(const std::vector<TreeCard>& tree, bool expanded) override;
  void MarkInventory() override;
  void AppendHint() override;
  void MarkCollisions(const std::vector<std::vector<std::string>>& warnings) override;
  void ShowLines(const LineList* lines) override;
  void SelectNode(TreePlace place) override;
  void Focus(MainButton button) override;
  std::unique_ptr<Prompt> BusyScope(ProgressKind kind) override;
  void PutOnClipboard(const std::string& text) override;
  void ShowCaption(const std::string& caption) override;

  DesignScale scale_;
  MessageLayer& messages_;
  TMainPresenter presenter_;
  QDialog* aboutBox_ = nullptr;
  std::chrono::milliseconds progressMoment_{500};
  PreviewModel* previewLines_;
};
