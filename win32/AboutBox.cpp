/*
 * Builds a small fixed-size window, draws its texts itself and runs a message loop of its own
 * until the box is closed. The constructor makes the window, the labels and the button, then fits
 * the layout to the font and fills in the two texts that are stored scrambled. ShowModal pumps
 * messages, which WindowProc hands to the object through the window's user data. Mouse handling
 * treats one drawn label as a link by testing the point against its rectangle. Every way of
 * closing sets result_, which ends the loop, and the window is hidden and not destroyed, so the
 * box can be shown again.
 */
#include "win32/AboutBox.h"

#include <shellapi.h>

#include <stdexcept>
#include <utility>

#include "commands/Unscramble.h"
#include "ins/ProgramVersion.h"
#include "win32/DesignFont.h"
#include "win32/Resources.h"

namespace {

const char* const ClassName = "TAboutBox";
constexpr int ClientWidth = 250;
constexpr int ClientHeight = 206;
constexpr COLORREF Light = RGB(224, 224, 224);

const char* const CommentsText =
    "This utility makes Cakewalk instrument file (*.ins) according to SoundFont banks (*.sf2) currently loaded in "
    "your SB AWE32/64 sound card(s). Later, you can import that file in Cakewalk to operate with friendly names of "
    "drum notes, melodic patches, banks and presets...";

// A mouse message's point; negative while the mouse is captured and outside.
POINT PointOf(LPARAM lParam) { return {static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))}; }

// RECT's right and bottom edges lie outside it: Place(149, 138, 82, 13) gives {149, 138, 231,
// 151}, and x 230 is the last column PtInRect accepts.
RECT Place(int left, int top, int width, int height) { return {left, top, left + width, top + height}; }

// A class name can be registered only once per module, so a second box finds the class there and
// returns early.
void RegisterBoxClass(HINSTANCE instance) {
  WNDCLASSA windowClass = {};
  if (GetClassInfoA(instance, ClassName, &windowClass)) return;
  // The default procedure serves while the window is being created; the constructor puts in
  // WindowProc once the object can be found from the window.
  windowClass.lpfnWndProc = DefWindowProcA;
  windowClass.hInstance = instance;
  windowClass.hCursor = LoadCursor(nullptr, IDC_ARROW);
  // A class brush given as a system colour must be the colour's index plus one.
  windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
  windowClass.lpszClassName = ClassName;
  RegisterClassA(&windowClass);
}

void ShellOpen(HWND box, const std::string& target) {
  // Whether the shell opens it or not, the box has done its part.
  ShellExecuteA(box, "open", target.c_str(), "", "", SW_SHOWNORMAL);
}

}  // namespace

TAboutBox::TAboutBox(HINSTANCE instance, HWND owner)
    : openTarget(ShellOpen),
      owner_(owner),
      font_(CreateDesignFont()),
      boldFont_(CreateDesignFont(true)),
      underlinedFont_(CreateDesignFont(false, true)) {
  RegisterBoxClass(instance);
  const DWORD style = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN;
  const DWORD exStyle = WS_EX_DLGMODALFRAME;
  // The design gives the client area, so the frame and caption are added here. The styles must be
  // the same ones that CreateWindowExA gets, or the client area comes out at another size.
  RECT outer = {0, 0, ClientWidth, ClientHeight};
  AdjustWindowRectEx(&outer, style, FALSE, exStyle);
  hwnd_ = CreateWindowExA(exStyle, ClassName, AboutCaption, style, 0, 0, outer.right - outer.left,
                          outer.bottom - outer.top, owner, nullptr, instance, nullptr);
  // The object's address goes in before the procedure that reads it.
  SetWindowLongPtrA(hwnd_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
  SetWindowLongPtrA(hwnd_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(WindowProc));
  // Loaded without LR_SHARED, so the box owns the icon and the destructor destroys it. A null icon
  // is allowed for: Paint and the destructor both test it.
  icon_ = static_cast<HICON>(LoadImageA(instance, MAKEINTRESOURCEA(IDI_PROGRAM), IMAGE_ICON, 32, 32, 0));
  SendMessageA(hwnd_, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(icon_));

  CreateLabels();
  okButton_ = WithFont(CreateWindowExA(0, "BUTTON", "OK", WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON,
                                       88, 176, 75, 25, hwnd_, reinterpret_cast<HMENU>(IDOK), instance, nullptr),
                       font_);
  // Needs the labels and the button to exist, as it moves them.
  MakeRoomForComments();
  FormCreate();
}

// The window goes first, because its button still uses font_, and its last messages still come to
// this object through Handle.
TAboutBox::~TAboutBox() {
  DestroyWindow(hwnd_);
  DeleteObject(font_);
  DeleteObject(boldFont_);
  DeleteObject(underlinedFont_);
  if (icon_) DestroyIcon(icon_);
}

void TAboutBox::AddLabel(std::string name, std::string text, RECT place, COLORREF colour, UINT format, bool bold) {
  labels_.push_back({std::move(name), std::move(text), place, colour, format, bold});
}

void TAboutBox::CreateLabels() {
  const UINT wrapped = DT_CENTER | DT_WORDBREAK | DT_NOPREFIX;
  AddLabel("Copyright", "", Place(152, 15, 86, 26), RGB(0, 0, 0), wrapped);
  AddLabel("Comments", CommentsText, Place(12, 52, 226, 78), RGB(0, 0, 0), wrapped);
  AddLabel("Label1", "Report your problems here:", Place(19, 138, 127, 13), RGB(0, 0, 0), DT_NOPREFIX);
  AddLabel("Label2", "", Place(149, 138, 82, 13), RGB(0, 0, 255), DT_NOPREFIX);
  CreateLogo();
}

void TAboutBox::CreateLogo() {
  const UINT logo = DT_CENTER | DT_WORDBREAK | DT_NOPREFIX;
  AddLabel("Label6", "Version " BANKSCRIBER_VERSION, Place(64, 28, 72, 13), Light, logo, true);
  AddLabel("Label10", "Version " BANKSCRIBER_VERSION, Place(65, 29, 72, 13), RGB(0, 0, 0), logo, true);

  // The name in three pieces side by side, each as wide as its text, the
  // whole centred over the version.
  const char* const pieces[] = {"Bank", "scri", "ber"};
  const char* const lights[] = {"Label3", "Label4", "Label5"};
  const char* const darks[] = {"Label7", "Label8", "Label9"};
  const COLORREF shades[] = {RGB(128, 128, 128), RGB(80, 80, 80), RGB(0, 0, 0)};
  HDC dc = GetDC(hwnd_);
  // The pieces must be measured in the font they are drawn in; a fresh DC holds another one.
  const HGDIOBJ old = SelectObject(dc, boldFont_);
  int widths[3];
  int total = 0;
  for (int i = 0; i < 3; ++i) {
    SIZE size = {};
    GetTextExtentPoint32A(dc, pieces[i], lstrlenA(pieces[i]), &size);
    total += widths[i] = size.cx + 1;
  }
  SelectObject(dc, old);
  ReleaseDC(hwnd_, dc);
  // The version label starts at 64 and is 72 wide, so its middle is 64 + 36 = 100. Pieces 28, 20
  // and 18 wide total 66, so they start at 67, 95 and 115 and end at 133.
  int left = 64 + 36 - total / 2;
  for (int i = 0; i < 3; ++i) {
    AddLabel(lights[i], pieces[i], Place(left, 15, widths[i], 13), Light, logo, true);
    AddLabel(darks[i], pieces[i], Place(left + 1, 16, widths[i], 13), shades[i], logo, true);
    left += widths[i];
  }
}

// The description sizes itself to its text; in a font that needs more lines
// than the design's, what lies below it moves down by as much.
void TAboutBox::MakeRoomForComments() {
  Label& comments = LabelNamed("Comments");
  RECT needed = comments.place;
  HDC dc = GetDC(hwnd_);
  const HGDIOBJ old = SelectObject(dc, font_);
  // DT_CALCRECT draws nothing and sets the rectangle's bottom to fit the wrapped text. If the text
  // needs 91 pixels where the design has 78, the bottom goes from 130 to 143 and extra is 13: the
  // button's top moves from 176 to 189 and the panel's bottom from 170 to 183.
  DrawTextA(dc, comments.text.c_str(), -1, &needed, comments.format | DT_CALCRECT);
  SelectObject(dc, old);
  ReleaseDC(hwnd_, dc);
  const int extra = needed.bottom - comments.place.bottom;
  if (extra <= 0) return;
  comments.place.bottom += extra;
  for (const char* below : {"Label1", "Label2"}) OffsetRect(&LabelNamed(below).place, 0, extra);
  panel_.bottom += extra;
  RECT button;
  GetWindowRect(okButton_, &button);
  // GetWindowRect answers in screen coordinates, but a child window is placed in its parent's
  // client coordinates.
  MapWindowPoints(nullptr, hwnd_, reinterpret_cast<POINT*>(&button), 2);
  SetWindowPos(okButton_, nullptr, button.left, button.top + extra, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
  RECT outer;
  GetWindowRect(hwnd_, &outer);
  SetWindowPos(hwnd_, nullptr, 0, 0, outer.right - outer.left, outer.bottom - outer.top + extra,
               SWP_NOMOVE | SWP_NOZORDER);
}

void TAboutBox::FormCreate() {
  for (Label& label : labels_) {
    if (label.name == "Label2") label.text = Unscramble(StoredContactText);
    if (label.name == "Copyright") label.text = Unscramble(StoredCreditText);
  }
}

// Answers the first label of that name and throws when there is none, so a mistyped name fails at
// once.
const TAboutBox::Label& TAboutBox::LabelNamed(const std::string& name) const {
  for (const Label& label : labels_)
    if (label.name == name) return label;
  throw std::out_of_range("No label " + name);
}

TAboutBox::Label& TAboutBox::LabelNamed(const std::string& name) {
  // The cast is allowed because this object is not const; as_const picks the other overload,
  // without which this one would call itself forever.
  return const_cast<Label&>(std::as_const(*this).LabelNamed(name));
}

int TAboutBox::ShowModal() {
  // Centred on the screen each time it shows.
  RECT outer;
  GetWindowRect(hwnd_, &outer);
  const int width = outer.right - outer.left;
  const int height = outer.bottom - outer.top;
  SetWindowPos(hwnd_, nullptr, (GetSystemMetrics(SM_CXSCREEN) - width) / 2,
               (GetSystemMetrics(SM_CYSCREEN) - height) / 2, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
  // Zero means still open, which works because IDOK and IDCANCEL are both nonzero. It is reset
  // here so that the result of an earlier showing does not end the loop at once.
  result_ = 0;
  EnableWindow(owner_, FALSE);
  ShowWindow(hwnd_, SW_SHOW);
  SetFocus(okButton_);
  MSG msg;
  while (result_ == 0) {
    if (GetMessageA(&msg, nullptr, 0, 0) <= 0) {
      // The program is ending: the main loop gets the quit message too.
      PostQuitMessage(static_cast<int>(msg.wParam));
      result_ = IDCANCEL;
      break;
    }
    // Gives the box a dialog's keyboard handling, such as Enter for the button. A message taken
    // here must not be dispatched a second time.
    if (IsDialogMessageA(hwnd_, &msg)) continue;
    TranslateMessage(&msg);
    DispatchMessageA(&msg);
  }
  // The owner is enabled first, so that it is the window activated next.
  EnableWindow(owner_, TRUE);
  ShowWindow(hwnd_, SW_HIDE);
  return result_;
}

// Only records the answer; ShowModal sees it when the message being handled returns, then enables
// the owner and hides the box.
void TAboutBox::Close(int result) { result_ = result; }

LRESULT CALLBACK TAboutBox::WindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  auto* box = reinterpret_cast<TAboutBox*>(GetWindowLongPtrA(hwnd, GWLP_USERDATA));
  return box ? box->Handle(message, wParam, lParam) : DefWindowProcA(hwnd, message, wParam, lParam);
}

LRESULT TAboutBox::Handle(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_PAINT:
      Paint();
      return 0;
    case WM_MOUSEMOVE:
      OnContact(PointOf(lParam)) ? Label2MouseMove() : Panel1MouseMove();
      return 0;
    case WM_SETCURSOR:
      // Mouse moves over the button go to the button, not to the box, but its WM_SETCURSOR is
      // passed up to the parent. This takes the underline away when the pointer goes straight from
      // the label to the button.
      if (reinterpret_cast<HWND>(wParam) == okButton_ && HIWORD(lParam) == WM_MOUSEMOVE) Panel1MouseMove();
      if (reinterpret_cast<HWND>(wParam) == hwnd_ && LOWORD(lParam) == HTCLIENT) {
        POINT point;
        GetCursorPos(&point);
        ScreenToClient(hwnd_, &point);
        if (OnContact(point)) {
          HCURSOR hand = LoadCursor(nullptr, IDC_HAND);
          SetCursor(hand ? hand : LoadCursor(nullptr, IDC_ARROW));
          // TRUE ends the handling; the default procedure would set the class's arrow again.
          return TRUE;
        }
      }
      break;
    case WM_LBUTTONDOWN:
      contactPressed_ = OnContact(PointOf(lParam));
      // With the mouse captured, the release arrives here even outside the window. It counts as a
      // click only if both press and release were on the label.
      if (contactPressed_) SetCapture(hwnd_);
      return 0;
    case WM_LBUTTONUP:
      if (contactPressed_) {
        contactPressed_ = false;
        ReleaseCapture();
        if (OnContact(PointOf(lParam))) Label2Click();
      }
      return 0;
    case WM_COMMAND:
      // Only the OK button closes the box from the keyboard: it has no
      // Cancel button for Esc to press.
      if (LOWORD(wParam) == IDOK) Close(IDOK);
      return 0;
    case WM_CLOSE:
      Close(IDCANCEL);
      return 0;
    default:
      break;
  }
  return DefWindowProcA(hwnd_, message, wParam, lParam);
}

bool TAboutBox::OnContact(POINT point) const {
  const RECT place = LabelNamed("Label2").place;
  return PtInRect(&place, point) != FALSE;
}

void TAboutBox::Label2MouseMove() {
  // Mouse moves come in a stream, so the label is repainted only when its state changes.
  if (underlined_) return;
  underlined_ = true;
  const RECT place = LabelNamed("Label2").place;
  InvalidateRect(hwnd_, &place, TRUE);
}

void TAboutBox::Panel1MouseMove() {
  if (!underlined_) return;
  underlined_ = false;
  const RECT place = LabelNamed("Label2").place;
  // The background must be erased too: the text is drawn transparently, and the old underline
  // would stay visible.
  InvalidateRect(hwnd_, &place, TRUE);
}

void TAboutBox::Label2Click() {
  openTarget(hwnd_, Unscramble(StoredContactTarget));
  // Closing through the contact counts as IDCANCEL, so ShowModal answers IDOK for the button
  // alone.
  Close(IDCANCEL);
}

void TAboutBox::Paint() {
  PAINTSTRUCT paint;
  HDC dc = BeginPaint(hwnd_, &paint);
  // The panel: a lowered bevel inside a border of 2 pixels.
  RECT bevel = panel_;
  InflateRect(&bevel, -2, -2);
  DrawEdge(dc, &bevel, BDR_SUNKENOUTER, BF_RECT);
  if (icon_) DrawIconEx(dc, 12, 12, icon_, 32, 32, 0, nullptr, DI_NORMAL);
  SetBkMode(dc, TRANSPARENT);
  for (const Label& label : labels_) DrawLabel(dc, label);
  EndPaint(hwnd_, &paint);
}

void TAboutBox::DrawLabel(HDC dc, const Label& label) {
  HFONT font = label.bold ? boldFont_ : (label.name == "Label2" && underlined_ ? underlinedFont_ : font_);
  const HGDIOBJ old = SelectObject(dc, font);
  SetTextColor(dc, label.colour);
  // DrawTextA takes a rectangle it may write to, so it gets a copy and the label's place stays as
  // laid out.
  RECT place = label.place;
  DrawTextA(dc, label.text.c_str(), static_cast<int>(label.text.size()), &place, label.format);
  SelectObject(dc, old);
}
