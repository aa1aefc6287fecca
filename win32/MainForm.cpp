#include "win32/MainForm.h"

#include "win32/DesignFont.h"
#include "win32/OlderWindows.h"
#include "win32/Resources.h"

namespace {

using namespace MainDesign;

const char* const ClassName = "TMainForm";
// Posted once the window is shown: the first Banks command, after drawing.
constexpr UINT StartMessage = WM_APP + 1;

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
                          CW_USEDEFAULT, Width, Height, nullptr, nullptr, instance, this);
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

HWND TMainForm::NewControl(const char* windowClass, MainControl design, DWORD style, int id, DWORD exStyle,
                           POINT offset) {
  const ControlDesign& control = Of(design);
  const DesignPlace& place = control.place;
  HWND made = CreateWindowExA(exStyle, windowClass, control.caption, WS_CHILD | style, offset.x + place.left,
                              offset.y + place.top, place.width, place.height, hwnd_,
                              reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), instance_, nullptr);
  return WithFont(made, font_);
}

HWND TMainForm::Control(MainControl control) const {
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

// Created in the order of the focus moves, which is also the order from top
// to bottom: the views lie above edFocus, which they hide.
void TMainForm::CreateControls() {
  CreateButtons();
  CreateRadioGroup();
  constexpr DWORD button = WS_VISIBLE | WS_TABSTOP | WS_GROUP | BS_PUSHBUTTON | BS_NOTIFY;
  btnPreview = NewControl("BUTTON", MainControl::Preview, button, idPreview);
  btnSave = NewControl("BUTTON", MainControl::Save, button, idSave);
  CreateViews();
  CreateToolTips();
  CopyTextMenu = CreatePopupMenu();
  AppendMenuA(CopyTextMenu, MF_STRING, idCopyTextItem, (std::string(CopyItemText) + "\tCtrl+C").c_str());
  CardsView = std::make_unique<TUserCardsView>(hwnd_, AweTree, idCopyTextItem, presenter_.UserCards(), messages_,
                                               [this](std::optional<TreePlace> place) { presenter_.CardsChanged(place); });
  RECT client;
  GetClientRect(hwnd_, &client);
  Resize(client.right, client.bottom);
}

void TMainForm::CreateButtons() {
  btnBanks = NewControl("BUTTON", MainControl::Banks, WS_VISIBLE | WS_TABSTOP | WS_GROUP | BS_PUSHBUTTON | BS_NOTIFY,
                        idBanks);
}

void TMainForm::CreateRadioGroup() {
  // The radio buttons are the window's own children, placed inside the
  // group box's frame, so that their notifications reach the window.
  const DesignPlace& group = Of(MainControl::RadioGroup).place;
  const POINT inside = {group.left, group.top};
  rbDrums = NewControl("BUTTON", MainControl::Drums, WS_VISIBLE | WS_GROUP | BS_AUTORADIOBUTTON, idDrums, 0, inside);
  rbAuto = NewControl("BUTTON", MainControl::Auto, WS_VISIBLE | BS_AUTORADIOBUTTON, idAuto, 0, inside);
  rbMultilayered =
      NewControl("BUTTON", MainControl::Multilayered, WS_VISIBLE | BS_AUTORADIOBUTTON, idMultilayered, 0, inside);
  RadioGroup = NewControl("BUTTON", MainControl::RadioGroup, WS_VISIBLE | WS_GROUP | BS_GROUPBOX, idRadioGroup);
  SendMessageA(rbDrums, BM_SETCHECK, BST_CHECKED, 0);
}

void TMainForm::CreateViews() {
  AweTree = NewControl(WC_TREEVIEWA, MainControl::Tree,
                       WS_VISIBLE | WS_TABSTOP | WS_GROUP | TVS_HASBUTTONS | TVS_HASLINES | TVS_LINESATROOT |
                           TVS_DISABLEDRAGDROP | TVS_SHOWSELALWAYS | TVS_INFOTIP,
                       idTree, WS_EX_CLIENTEDGE);
  SendMessageA(AweTree, TVM_SETINDENT, TreeIndent, 0);
  PreviewText = NewControl("LISTBOX", MainControl::List, WS_VSCROLL | WS_GROUP | LBS_NOTIFY | LBS_NOINTEGRALHEIGHT,
                           idPreviewText, WS_EX_CLIENTEDGE);
  SendMessageA(PreviewText, LB_SETITEMHEIGHT, 0, 13);
  // Never seen: it only holds the focus while the preview is shown, and
  // draws nothing, its caret included, where the views lie over it.
  edFocus = NewControl("EDIT", MainControl::Focus, WS_VISIBLE | WS_TABSTOP | WS_GROUP | WS_CLIPSIBLINGS | ES_READONLY,
                       idFocus);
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
  for (const ControlDesign& design : Controls)
    if (*design.hint) AddHint(Control(design.control), design.hint);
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
      OnCommand(LOWORD(wParam), HIWORD(wParam));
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

void TMainForm::OnCommand(int id, int code) {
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
      if (code == BN_KILLFOCUS && GetFocus() == RadioGroup) PassFocus(MainControl::RadioGroup);
      break;
    case idDrums:
    case idAuto:
    case idMultilayered:
      // One choice at a time, however the button was chosen.
      if (code == BN_CLICKED) CheckRadioButton(hwnd_, idDrums, idMultilayered, id);
      break;
    case idPreviewText:
      if (code == LBN_SETFOCUS) PassFocus(MainControl::List);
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
