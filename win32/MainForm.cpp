#include "win32/MainForm.h"

#include "win32/DesignFont.h"
#include "win32/OlderWindows.h"
#include "win32/Resources.h"

namespace {

const char* const ClassName = "TMainForm";
constexpr int DesignWidth = 300;
constexpr int DesignHeight = 280;
constexpr int MinimumWidth = 243;
constexpr int MinimumHeight = 194;
constexpr int BandHeight = 81;  // the spacer that keeps the top band free
constexpr int BorderWidth = 1;
constexpr int HintDuration = 5000;
// Posted once the window is shown: the first Banks command, after drawing.
constexpr UINT StartMessage = WM_APP + 1;

RECT Place(int left, int top, int width, int height) { return {left, top, width, height}; }

}  // namespace

TMainForm::TMainForm(HINSTANCE instance, MainServices services, MessageLayer& messages, SaveDialogLayer& saveDialog)
    : instance_(instance),
      font_(CreateDesignFont()),
      messages_(messages),
      presenter_(*this, std::move(services), messages, saveDialog) {
  InitControlClasses(ICC_TREEVIEW_CLASSES | ICC_BAR_CLASSES | ICC_PROGRESS_CLASS);
  icon_ = static_cast<HICON>(LoadImageA(instance, MAKEINTRESOURCEA(IDI_PROGRAM), IMAGE_ICON, 32, 32, 0));
  smallIcon_ = static_cast<HICON>(LoadImageA(instance, MAKEINTRESOURCEA(IDI_PROGRAM), IMAGE_ICON,
                                             GetSystemMetrics(SM_CXSMICON), GetSystemMetrics(SM_CYSMICON), 0));
  WNDCLASSEXA windowClass = {};
  windowClass.cbSize = sizeof windowClass;
  if (!GetClassInfoExA(instance, ClassName, &windowClass)) {
    windowClass.lpfnWndProc = WindowProc;
    windowClass.hInstance = instance;
    windowClass.hIcon = icon_;
    windowClass.hIconSm = smallIcon_;
    windowClass.hCursor = LoadCursor(nullptr, IDC_ARROW);
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    windowClass.lpszClassName = ClassName;
    RegisterClassExA(&windowClass);
  }
  // The system chooses the place; the size is the design's.
  // Not clipping its children: the group box draws only its frame, and the
  // window paints the face inside it.
  hwnd_ = CreateWindowExA(0, ClassName, MainCaption, WS_OVERLAPPEDWINDOW, CW_USEDEFAULT,
                          CW_USEDEFAULT, DesignWidth, DesignHeight, nullptr, nullptr, instance, this);
  SendMessageA(hwnd_, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(icon_));
  SendMessageA(hwnd_, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(smallIcon_));
  CreateControls();
  Handle([this] { AddAboutToSystemMenu(); });
  presenter_.Open();
}

TMainForm::~TMainForm() {
  // FormDestroy: the inventory goes with the commands.
  destroying_ = true;
  CardsView.reset();
  if (hwnd_) DestroyWindow(hwnd_);
  if (CopyTextMenu) DestroyMenu(CopyTextMenu);
  DeleteObject(font_);
  if (icon_) DestroyIcon(icon_);
  if (smallIcon_) DestroyIcon(smallIcon_);
}

HWND TMainForm::NewControl(const char* windowClass, const char* text, DWORD style, int id, RECT place,
                           DWORD exStyle) {
  HWND control = CreateWindowExA(exStyle, windowClass, text, WS_CHILD | style, place.left, place.top, place.right,
                                 place.bottom, hwnd_, reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), instance_,
                                 nullptr);
  return WithFont(control, font_);
}

// Created in the order of the focus moves, which is also the order from top
// to bottom: the views lie above edFocus, which they hide.
void TMainForm::CreateControls() {
  CreateButtons();
  CreateRadioGroup();
  btnPreview = NewControl("BUTTON", "&Preview", WS_VISIBLE | WS_TABSTOP | WS_GROUP | BS_PUSHBUTTON | BS_NOTIFY,
                          idPreview, Place(4, 29, 68, 22));
  btnSave = NewControl("BUTTON", "&Save .INS", WS_VISIBLE | WS_TABSTOP | WS_GROUP | BS_PUSHBUTTON | BS_NOTIFY, idSave,
                       Place(4, 53, 68, 22));
  CreateViews();
  CreateToolTips();
  CopyTextMenu = CreatePopupMenu();
  AppendMenuA(CopyTextMenu, MF_STRING, idCopyTextItem, "&Copy all to clipboard\tCtrl+C");
  CardsView = std::make_unique<TUserCardsView>(hwnd_, AweTree, idCopyTextItem, presenter_.UserCards(), messages_,
                                               [this](std::optional<TreePlace> place) { presenter_.CardsChanged(place); });
  RECT client;
  GetClientRect(hwnd_, &client);
  Resize(client.right, client.bottom);
}

void TMainForm::CreateButtons() {
  btnBanks = NewControl("BUTTON", "&Banks", WS_VISIBLE | WS_TABSTOP | WS_GROUP | BS_PUSHBUTTON | BS_NOTIFY, idBanks,
                        Place(4, 5, 68, 22));
}

void TMainForm::CreateRadioGroup() {
  // The radio buttons are the window's own children, placed inside the
  // group box's frame, so that their notifications reach the window.
  const int left = 80, top = 3;
  rbDrums = NewControl("BUTTON", "For &drum banks only", WS_VISIBLE | WS_GROUP | BS_AUTORADIOBUTTON, idDrums,
                       Place(left + 7, top + 16, 137, 17));
  rbAuto = NewControl("BUTTON", "For &autodetected drums", WS_VISIBLE | BS_AUTORADIOBUTTON, idAuto,
                      Place(left + 7, top + 32, 137, 17));
  rbMultilayered = NewControl("BUTTON", "For all &multilayered", WS_VISIBLE | BS_AUTORADIOBUTTON, idMultilayered,
                              Place(left + 7, top + 48, 137, 17));
  RadioGroup = NewControl("BUTTON", " Extract Note Names: ", WS_VISIBLE | WS_GROUP | BS_GROUPBOX, idRadioGroup,
                          Place(left, top, 149, 72));
  SendMessageA(rbDrums, BM_SETCHECK, BST_CHECKED, 0);
}

void TMainForm::CreateViews() {
  AweTree = NewControl(WC_TREEVIEWA, "",
                       WS_VISIBLE | WS_TABSTOP | WS_GROUP | TVS_HASBUTTONS | TVS_HASLINES | TVS_LINESATROOT |
                           TVS_DISABLEDRAGDROP | TVS_SHOWSELALWAYS | TVS_INFOTIP,
                       idTree, Place(8, 109, 73, 52), WS_EX_CLIENTEDGE);
  SendMessageA(AweTree, TVM_SETINDENT, 19, 0);
  PreviewText = NewControl("LISTBOX", "", WS_VSCROLL | WS_GROUP | LBS_NOTIFY | LBS_NOINTEGRALHEIGHT, idPreviewText,
                           Place(81, 88, 88, 73), WS_EX_CLIENTEDGE);
  SendMessageA(PreviewText, LB_SETITEMHEIGHT, 0, 13);
  // Never seen: it only holds the focus while the preview is shown, and
  // draws nothing, its caret included, where the views lie over it.
  edFocus = NewControl("EDIT", "edFocus", WS_VISIBLE | WS_TABSTOP | WS_GROUP | WS_CLIPSIBLINGS | ES_READONLY,
                       idFocus, Place(8, 88, 65, 17));
  SendMessageA(edFocus, EM_LIMITTEXT, 1, 0);
}

void TMainForm::CreateToolTips() {
  ToolTips = CreateWindowExA(WS_EX_TOPMOST, TOOLTIPS_CLASSA, nullptr, WS_POPUP | TTS_ALWAYSTIP | TTS_NOPREFIX,
                             CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, hwnd_, nullptr, instance_,
                             nullptr);
  // A width limit makes the tips break their lines at "\n".
  SendMessageA(ToolTips, TTM_SETMAXTIPWIDTH, 0, 400);
  SendMessageA(ToolTips, TTM_SETDELAYTIME, TTDT_AUTOPOP, HintDuration);
  WithFont(ToolTips, font_);
  AddHint(btnBanks, "Refresh the list of all SoundFont banks\ncurrently loaded in your AWE32/64.");
  AddHint(btnPreview, "Build and preview Cakewalk instrument\nfile containing all those friendly names.");
  AddHint(btnSave, "Just file saving. Then, you should go\nto Cakewalk and import it manually.");
  AddHint(rbDrums, "Select to extract note names for\ninstruments located in drum\nbanks only");
  AddHint(rbAuto, "Select to automatically detect\ninstruments designed as drum banks\nand extract note names for them");
  AddHint(rbMultilayered,
          "Select to extract note names for\nall multilayered instruments both\nin melodic and drum banks");
}

void TMainForm::AddHint(HWND control, const char* hint) {
  TOOLINFOA tool = {};
  tool.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
  tool.hwnd = hwnd_;
  tool.uId = reinterpret_cast<UINT_PTR>(control);
  tool.lpszText = const_cast<char*>(hint);
  AddTool(ToolTips, tool);
}

void TMainForm::AddAboutToSystemMenu() {
  // The window's own menu is also the one its taskbar button shows: the
  // program has no separate application window.
  HMENU menu = GetSystemMenu(hwnd_, FALSE);
  AppendMenuA(menu, MF_SEPARATOR, AboutSeparatorId, nullptr);
  AppendMenuA(menu, MF_STRING, AboutCommandId, AboutItemText);
}

void TMainForm::Resize(int width, int height) {
  // Both views fill the client area below the band, inside the border.
  const int top = BorderWidth + BandHeight;
  const int viewWidth = width - 2 * BorderWidth;
  const int viewHeight = height - BorderWidth - top;
  for (HWND view : {AweTree, PreviewText})
    if (view) MoveWindow(view, BorderWidth, top, viewWidth, viewHeight, TRUE);
}

LRESULT CALLBACK TMainForm::WindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_NCCREATE) {
    auto* form = static_cast<TMainForm*>(reinterpret_cast<CREATESTRUCTA*>(lParam)->lpCreateParams);
    form->hwnd_ = hwnd;
    SetWindowLongPtrA(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(form));
  }
  auto* form = reinterpret_cast<TMainForm*>(GetWindowLongPtrA(hwnd, GWLP_USERDATA));
  return form ? form->Handle(message, wParam, lParam) : DefWindowProcA(hwnd, message, wParam, lParam);
}

LRESULT TMainForm::Handle(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_SIZE:
      Resize(LOWORD(lParam), HIWORD(lParam));
      return 0;
    case WM_WINDOWPOSCHANGED:
      // However it is shown: ShowWindow, or SetWindowPos with SWP_SHOWWINDOW.
      if ((reinterpret_cast<const WINDOWPOS*>(lParam)->flags & SWP_SHOWWINDOW) && !presenter_.Started())
        PostMessageA(hwnd_, StartMessage, 0, 0);
      break;  // the system still sends WM_SIZE and WM_MOVE
    case StartMessage:
      // Drawn first, children and all, so that the window is seen while
      // the cards are detected.
      RedrawWindow(hwnd_, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
      Start();
      return 0;
    case WM_DROPFILES:
      CardsView->DropFiles(reinterpret_cast<HDROP>(wParam));
      return 0;
    case WM_GETMINMAXINFO:
      reinterpret_cast<MINMAXINFO*>(lParam)->ptMinTrackSize = {MinimumWidth, MinimumHeight};
      return 0;
    case WM_ACTIVATE:
      if (LOWORD(wParam) == WA_INACTIVE) {
        if (Belongs(GetFocus())) lastFocus_ = GetFocus();
      } else {
        const bool usable = lastFocus_ && IsWindowEnabled(lastFocus_) && IsWindowVisible(lastFocus_);
        SetFocus(usable ? lastFocus_ : btnBanks);
      }
      return 0;
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLORBTN:
      // Labels of buttons and of the read-only edit on the window's own face.
      SetBkColor(reinterpret_cast<HDC>(wParam), GetSysColor(COLOR_BTNFACE));
      return reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_BTNFACE));
    case WM_COMMAND:
      OnCommand(LOWORD(wParam), HIWORD(wParam), reinterpret_cast<HWND>(lParam));
      return 0;
    case WM_SYSCOMMAND:
      // The menus post the command, and the message loop takes it; this is
      // for a program that sends it.
      if (wParam == AboutCommandId) {
        ShowAbout();
        return 0;
      }
      break;
    case WM_NEXTDLGCTL:
      if (lParam) SetFocus(reinterpret_cast<HWND>(wParam));
      return 0;
    case WM_NOTIFY: {
      const auto* note = reinterpret_cast<const NMHDR*>(lParam);
      if (note->hwndFrom == AweTree && note->code == NM_RCLICK) {
        // A right click selects the node under the pointer, then the menu opens.
        TVHITTESTINFO hit = {};
        GetCursorPos(&hit.pt);
        ScreenToClient(AweTree, &hit.pt);
        if (HTREEITEM item = TreeView_HitTest(AweTree, &hit)) TreeView_SelectItem(AweTree, item);
      }
      if (note->hwndFrom == AweTree && note->code == TVN_GETINFOTIPA)
        CardsView->GetInfoTip(*reinterpret_cast<NMTVGETINFOTIPA*>(lParam));
      return 0;
    }
    case WM_CONTEXTMENU:
      OnContextMenu(reinterpret_cast<HWND>(wParam), lParam);
      return 0;
    case WM_DESTROY:
      if (!destroying_) PostQuitMessage(0);
      return 0;
    case WM_NCDESTROY:
      hwnd_ = nullptr;
      break;
    default:
      break;
  }
  return DefWindowProcA(hwnd_, message, wParam, lParam);
}

void TMainForm::OnCommand(int id, int code, HWND control) {
  switch (id) {
    case idBanks:
    case idPreview:
    case idSave:
      if (code == BN_CLICKED) {
        Handle([this, id] {
          if (id == idBanks) presenter_.Banks();
          if (id == idPreview) presenter_.Preview();
          if (id == idSave) presenter_.Save();
        });
      }
      if (code == BN_KILLFOCUS) buttonsOnExit();
      break;
    case idDrums:
    case idAuto:
    case idMultilayered:
      // One choice at a time, however the button was chosen.
      if (code == BN_CLICKED) CheckRadioButton(hwnd_, idDrums, idMultilayered, id);
      break;
    case idPreviewText:
      if (code == LBN_SETFOCUS) PreviewTextEnter();
      break;
    case idCopyTextItem:
      Handle([this] { presenter_.Copy(); });
      break;
    default:
      if (CardsView) CardsView->OnCommand(id);
      break;
  }
}

void TMainForm::OnContextMenu(HWND control, LPARAM at) {
  if (control != AweTree && control != PreviewText) return;
  POINT point = {static_cast<short>(LOWORD(at)), static_cast<short>(HIWORD(at))};
  if (at == -1) {  // from the keyboard: at the control's corner
    point = {0, 0};
    ClientToScreen(control, &point);
  }
  if (control == AweTree) return CardsView->ShowMenu(point);
  TrackPopupMenu(CopyTextMenu, TPM_LEFTALIGN | TPM_RIGHTBUTTON, point.x, point.y, 0, hwnd_, nullptr);
}

bool TMainForm::Belongs(HWND control) const { return control && (control == hwnd_ || IsChild(hwnd_, control)); }
