#pragma once
// The main window: the banks tree and the preview list over one band of
// buttons, and the commands Banks, Preview, Save .INS and Copy all.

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
#include "commands/MainCommands.h"
#include "commands/MainServices.h"
#include "commands/SaveCommand.h"
#include "commands/UserCardCommands.h"
#include "qt/UserCardsView.h"

class TMainForm final : public QWidget {
  Q_OBJECT

 public:
  TMainForm(MainServices services, MessageLayer& messages, SaveDialogLayer& saveDialog, QWidget* parent = nullptr);

  // The controls, in creation order: a later one lies above an earlier one.
  QWidget* bvSpace;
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
  const TMainCommands& Commands() const { return commands_; }
  const TUserCardCommands& UserCards() const { return userCards_; }
  const TSaveDialogState& SaveDialog() const { return saveDialog_; }
  void SetAboutBox(QDialog* box) { aboutBox_ = box; }
  // How long a build runs before it shows its progress.
  void SetProgressMoment(std::chrono::milliseconds moment) { progressMoment_ = moment; }

  // The first Banks command, once. The window runs it itself once it has been
  // drawn, so that it appears at once however long detection takes.
  void Start();

  // The commands; each may throw, and the handlers show what they throw.
  void btnBanksClick(QObject* sender);
  void btnPreviewClick(QObject* sender);
  // Marks the cards whose files define one bank twice, after a build.
  void MarkCollisions();
  void btnSaveClick(QObject* sender);
  void CopyTextItemClick(QObject* sender);
  TNoteNameMode NoteNameMode() const;
  void ShowAbout();

  // Runs a command as a handler does: what it throws is shown, and the
  // window goes on.
  void Handle(const std::function<void()>& command);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
#ifdef _WIN32
  bool nativeEvent(const QByteArray& eventType, void* message, qintptr* result) override;
#endif

 private:
  void Place(QWidget* control, int left, int top, int width, int height) const;
  void CreateControls();
  void CreateButtons();
  void CreateRadioGroup();
  void CreateMenus();
  void SetTabOrder();
  void FillStartingViews();
  void FormCreate();
  void AddAboutToSystemMenu();
  void FormKeyDown(int key);
  void PreviewTextEnter();
  void buttonsOnExit();
  void btnCtrlCKeyPress(const QKeyEvent& key);
  void ShowBanksView();
  void ShowPreviewView();
  void DrawTree(const std::vector<TreeCard>& tree);
  // The tree drawn anew from the inventory, fully expanded; the preview empty.
  void RedrawTree();
  void ShowLines();
  void ClearLines();

  DesignScale scale_;
  MainServices services_;
  MessageLayer& messages_;
  SaveDialogLayer& saveDialogLayer_;
  TMainCommands commands_;
  TUserCardCommands userCards_;
  TSaveDialogState saveDialog_;
  QDialog* aboutBox_ = nullptr;
  bool started_ = false;
  std::chrono::milliseconds progressMoment_{500};
  PreviewModel* previewLines_;
};
