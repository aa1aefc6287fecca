#pragma once
// The main window on Windows: the banks tree and the preview list under one
// band of buttons, made of the system's own controls, over the same commands
// as every window of the program.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "commands/MainCommands.h"
#include "commands/MainServices.h"
#include "commands/MessageLayer.h"
#include "commands/SaveCommand.h"
#include "commands/UserCardCommands.h"
#include "win32/UserCardsView.h"
#include "win32/WinApi.h"

// The system menu's items: a separator, then the About command.
inline constexpr UINT AboutSeparatorId = 28673;
inline constexpr UINT AboutCommandId = 28674;
inline constexpr const char* AboutItemText = "&About Bankscriber...";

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

class TMainForm {
 public:
  // Creates the window and its controls and runs FormCreate; the window is
  // not yet shown. Once it is shown and drawn, it runs the first Banks
  // command itself (Start), so that it appears at once however long
  // detection takes.
  TMainForm(HINSTANCE instance, MainServices services, MessageLayer& messages, SaveDialogLayer& saveDialog);
  ~TMainForm();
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
  // The user's own cards: the tree's menu and keys, and drops.
  std::unique_ptr<TUserCardsView> CardsView;

  const TMainCommands& Commands() const { return commands_; }
  const TUserCardCommands& UserCards() const { return userCards_; }
  const TSaveDialogState& SaveDialog() const { return saveDialog_; }
  // How long a build runs before it shows its progress.
  void SetProgressMoment(DWORD milliseconds) { progressMoment_ = milliseconds; }

  // The first Banks command, once; it leaves the focus where it is.
  void Start();
  // What the About command shows modally.
  void SetAboutBox(std::function<void()> showAbout) { showAbout_ = std::move(showAbout); }

  // The commands; each may throw, and the handlers show what they throw.
  void btnBanksClick(HWND sender);
  void btnPreviewClick(HWND sender);
  void btnSaveClick(HWND sender);
  void CopyTextItemClick();
  TNoteNameMode NoteNameMode() const;

  // The message loop's part: what the window does with a queued message
  // before and instead of dispatching it.
  void ProcessMessage(MSG& msg);

 private:
  static LRESULT CALLBACK WindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
  LRESULT Handle(UINT message, WPARAM wParam, LPARAM lParam);
  HWND NewControl(const char* windowClass, const char* text, DWORD style, int id, RECT place, DWORD exStyle = 0);
  void CreateControls();
  void CreateButtons();
  void CreateRadioGroup();
  void CreateViews();
  void CreateToolTips();
  void AddHint(HWND control, const char* hint);
  void FillStartingViews();
  void FormCreate();
  void AddAboutToSystemMenu();
  void Resize(int width, int height);
  void OnCommand(int id, int code, HWND control);
  void OnContextMenu(HWND control, LPARAM at);

  // What the window does before dispatch: true when the message is used up.
  bool AppMessage(const MSG& msg);
  void ShowAbout();
  bool KeyPreview(const MSG& msg);
  void FormKeyDown(WPARAM key);
  void PreviewTextEnter();
  void buttonsOnExit();
  void btnCtrlCKeyPress(WPARAM character);
  void SelectNext(HWND from, bool forward, bool tabStopsOnly);
  bool IsTabStop(HWND control) const;
  bool Belongs(HWND control) const;

  void ShowBanksView();
  void ShowPreviewView();
  void DrawTree(const std::vector<TreeCard>& tree, bool expanded);
  // The tree drawn anew from the inventory, fully expanded; the preview empty.
  void RedrawTree();
  void ShowLines();
  void Handle(const std::function<void()>& command) { HandleCommand(messages_, command); }

  HINSTANCE instance_;
  HWND hwnd_ = nullptr;
  HFONT font_;
  HICON icon_ = nullptr;
  HICON smallIcon_ = nullptr;
  MainServices services_;
  MessageLayer& messages_;
  SaveDialogLayer& saveDialogLayer_;
  TMainCommands commands_;
  TUserCardCommands userCards_;
  TSaveDialogState saveDialog_;
  DWORD progressMoment_ = 500;
  bool started_ = false;
  std::function<void()> showAbout_;
  HWND lastFocus_ = nullptr;  // given back when the window is activated again
  bool destroying_ = false;
};

// Runs the message loop until the main window is closed; answers the quit
// message's code.
int RunMessageLoop(TMainForm& form);
