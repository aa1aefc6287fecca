#pragma once
// The main window on Windows: the banks tree and the preview list under one
// band of buttons, made of the system's own controls, as the view of the
// presenter every window of the program shares.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "commands/MainDesign.h"
#include "commands/MainKeys.h"
#include "commands/MainPresenter.h"
#include "win32/UserCardsView.h"
#include "win32/WinApi.h"

// The controls' identifiers.
enum ControlId : int {
  idBanks = 101,
  idPreview,
  idSave,
  idRadioGroup,
  idDrums,
  idAuto,
  idMultilayered,
  idFocus,
  idTree,
  idPreviewText,
  idCopyTextItem,
};

class TMainForm final : private MainView {
 public:
  // Creates the window and its controls and runs FormCreate; the window is
  // not yet shown. Once it is shown and drawn, it runs the first Banks
  // command itself (Start), so that it appears at once however long
  // detection takes.
  TMainForm(HINSTANCE instance, MainServices services, MessageLayer& messages, SaveDialogLayer& saveDialog);
  ~TMainForm() override;
  TMainForm(const TMainForm&) = delete;
  TMainForm& operator=(const TMainForm&) = delete;

  HWND Handle() const { return hwnd_; }
  // The controls; the top band's spacer draws nothing and has no window.
  HWND edFocus = nullptr;
  HWND AweTree = nullptr;
  HWND PreviewText = nullptr;
  HWND btnBanks = nullptr;
  HWND btnPreview = nullptr;
  HWND btnSave = nullptr;
  HWND RadioGroup = nullptr;
  HWND rbDrums = nullptr;
  HWND rbAuto = nullptr;
  HWND rbMultilayered = nullptr;
  HWND ToolTips = nullptr;
  HMENU CopyTextMenu = nullptr;
  // The control the design names.
  HWND Control(MainControl control) const;
  // The user's own cards: the tree's menu and keys, and drops.
  std::unique_ptr<TUserCardsView> CardsView;

  TMainPresenter& Presenter() { return presenter_; }
  const TMainCommands& Commands() const { return presenter_.Commands(); }
  const TUserCardCommands& UserCards() const { return presenter_.UserCards(); }
  const TSaveDialogState& SaveDialog() const { return presenter_.SaveDialog(); }
  // How long a build runs before it shows its progress.
  void SetProgressMoment(DWORD milliseconds) { progressMoment_ = milliseconds; }

  // The first Banks command, once; it leaves the focus where it is.
  void Start() { presenter_.Start(); }
  // What the About command shows modally.
  void SetAboutBox(std::function<void()> showAbout) { showAbout_ = std::move(showAbout); }

  NoteNameMode ChosenMode() const override;

  // The message loop's part: what the window does with a queued message
  // before and instead of dispatching it.
  void ProcessMessage(MSG& msg);

 private:
  static LRESULT CALLBACK WindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
  LRESULT Handle(UINT message, WPARAM wParam, LPARAM lParam);
  // A control of the design, placed at offset from its designed place.
  HWND NewControl(const char* windowClass, MainControl design, DWORD style, int id, DWORD exStyle = 0,
                  POINT offset = {0, 0});
  void CreateControls();
  void CreateButtons();
  void CreateRadioGroup();
  void CreateViews();
  void CreateToolTips();
  void AddHint(HWND control, const char* hint);
  void AddAboutToSystemMenu();
  void Resize(int width, int height);
  void OnCommand(int id, int code);
  void OnContextMenu(HWND control, LPARAM at);

  // What the window does before dispatch: true when the message is used up.
  bool AppMessage(const MSG& msg);
  void ShowAbout();
  bool KeyPreview(const MSG& msg);
  // The design's name of a control, none for any other window.
  std::optional<MainControl> DesignOf(HWND control) const;
  void ScrollPreview(MainKey key);
  void NoteLinesLeftOut(int count);
  // Moves the focus from where it landed to where the rules want it.
  void PassFocus(MainControl landed);
  void SelectNext(HWND from, bool forward, bool tabStopsOnly);
  bool IsTabStop(HWND control) const;
  bool Belongs(HWND control) const;

  // The view the presenter drives.
  void ShowBanksView() override;
  void ShowPreviewView() override;
  bool TreeShown() const override;
  void DrawTree(const std::vector<TreeCard>& tree, bool expanded) override;
  void MarkInventory() override { CardsView->MarkInventory(); }
  void AppendHint() override { CardsView->AppendHint(); }
  void MarkCollisions(const std::vector<std::vector<std::string>>& warnings) override;
  void ShowLines(const LineList* lines) override;
  void SelectNode(TreePlace place) override { CardsView->Select(place); }
  void Focus(MainButton button) override;
  std::unique_ptr<Prompt> BusyScope(ProgressKind kind) override;
  void PutOnClipboard(const std::string& text) override;
  void ShowCaption(const std::string& caption) override;
  void Handle(const std::function<void()>& command) { presenter_.Handle(command); }

  HINSTANCE instance_;
  HWND hwnd_ = nullptr;
  HFONT font_;
  HICON icon_ = nullptr;
  HICON smallIcon_ = nullptr;
  MessageLayer& messages_;
  TMainPresenter presenter_;
  DWORD progressMoment_ = 500;
  std::function<void()> showAbout_;
  HWND lastFocus_ = nullptr;  // given back when the window is activated again
  bool destroying_ = false;
};

// Runs the message loop until the main window is closed; answers the quit
// message's code.
int RunMessageLoop(TMainForm& form);
