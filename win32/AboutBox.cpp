/*
 * Builds a small modal window whose texts are painted rather than made of controls, and runs its
 * message loop. The constructor makes everything hidden in a fixed order: window, labels, OK
 * button, then a layout correction that needs both labels and button. ShowModal disables the owner
 * and pumps messages until result_ is no longer 0; the handlers end it only by setting result_
 * through Close. Mouse messages toggle the underline flag, which Paint reads when it chooses the
 * contact label's font. The window is hidden, not destroyed, between showings, so one object can
 * be shown repeatedly.
 */
#include "win32/AboutBox.h"

#include <shellapi.h>

#include <stdexcept>
#include <utility>

#include "commands/AboutDesign.h"
#include "platform/PathStatus.h"
#include "platform/ProgramFolder.h"
#include "win32/DesignFont.h"
#include "win32/Resources.h"

namespace {

const char* const ClassName = "TAboutBox";

COLORREF ColourOf(DesignColour colour) { return RGB(colour.red, colour.green, colour.blue); }

// Only the kind File counts; any other status of the path answers false.
bool IsFile(const std::string& path) { return StatusOf(path).kind == PathStatus::Kind::File; }

// A mouse message's point; negative while the mouse is captured and outside.
POINT PointOf(LPARAM lParam) { return {static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))}; }

// Right and bottom lie just outside the area: Place(10, 20, 100, 13) gives {10, 20, 110, 33}.
RECT Place(int left, int top, int width, int height) { return {left, top, left + width, top + height}; }
RECT Place(const DesignPlace& p) { return Place(p.left, p.top, p.width, p.height); }

void RegisterBoxClass(HINSTANCE instance) {
  WNDCLASSA windowClass = {};
  // The class outlives the box that registered it, so a later box finds it here and does not
  // register it again.
  if (GetClassInfoA(instance, ClassName, &windowClass)) return;
  windowClass.lpfnWndProc = DefWindowProcA;
  windowClass.hInstance = instance;
  windowClass.hCursor = LoadCursor(nullptr, IDC_ARROW);
  // A class brush given as a system colour is its index plus one, so that no colour is mistaken
  // for a null brush.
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
      readme(AboutReadme(ProgramFolder(), IsFile)),
      owner_(owner),
      font_(CreateDesignFont()),
      boldFont_(CreateDesignFont(true)),
      underlinedFont_(CreateDesignFont(false, true)) {
  RegisterBoxClass(instance);
  const DWORD style = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN;
  const DWORD exStyle = WS_EX_DLGMODALFRAME;
  // The design gives the client area. AdjustWindowRectEx widens it by caption and frame, which
  // makes left and top negative, so the sizes below are differences.
  RECT outer = {0, 0, AboutDesign::Width, AboutDesign::Height};
  AdjustWindowRectEx(&outer, style, FALSE, exStyle);
  hwnd_ = CreateWindowExA(exStyle, ClassName, AboutDesign::Caption, style, 0, 0, outer.right - outer.left,
                          outer.bottom - outer.top, owner, nullptr, instance, nullptr);
  // The pointer is stored before the procedure is switched, so the first message WindowProc gets
  // already finds its box. The messages sent during creation went to DefWindowProcA, the class's
  // own procedure.
  SetWindowLongPtrA(hwnd_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
  SetWindowLongPtrA(hwnd_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(WindowProc));
  // Loaded without LR_SHARED, so the box owns the icon and the destructor destroys it.
  icon_ = static_cast<HICON>(LoadImageA(instance, MAKEINTRESOURCEA(IDI_PROGRAM), IMAGE_ICON, 32, 32, 0));
  SendMessageA(hwnd_, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(icon_));

  CreateLabels();
  const DesignPlace ok = AboutDesign::OkButton;
  okButton_ = WithFont(CreateWindowExA(0, "BUTTON", AboutDesign::OkCaption,
                                       WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON, ok.left, ok.top,
                                       ok.width, ok.height, hwnd_, reinterpret_cast<HMENU>(IDOK), instance, nullptr),
                       font_);
  // Comes last, as it moves labels and the button, which must exist by then.
  MakeRoomForComments();
}

TAboutBox::~TAboutBox() {
  // The window goes before the fonts and the icon, since its button and its painting use them.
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
  for (const AboutLabelDesign& design : AboutDesign::Labels)
    AddLabel(design.name, design.text, Place(design.place), ColourOf(design.colour),
             design.centred ? DT_CENTER | DT_WORDBREAK | DT_NOPREFIX : DT_NOPREFIX);
  CreateLogo();
}

// The version is placed by the design alone. The name's pieces are measured in the bold font
// first, then set side by side so that the whole row is centred on NameCentre.
void TAboutBox::CreateLogo() {
  const UINT logo = DT_CENTER | DT_WORDBREAK | DT_NOPREFIX;
  const COLORREF light = ColourOf(AboutDesign::LogoLight);
  const AboutDesign::LogoPiece& version = AboutDesign::Version;
  const RECT versionPlace = Place(AboutDesign::VersionPlace);
  AddLabel(version.lightName, version.text, versionPlace, light, logo, true);
  RECT dark = versionPlace;
  OffsetRect(&dark, 1, 1);
  AddLabel(version.darkName, version.text, dark, ColourOf(version.dark), logo, true);

  HDC dc = GetDC(hwnd_);
  const HGDIOBJ old = SelectObject(dc, boldFont_);
  int widths[AboutDesign::NamePieces.size()];
  int total = 0;
  for (std::size_t i = 0; i < AboutDesign::NamePieces.size(); ++i) {
    SIZE size = {};
    const char* text = AboutDesign::NamePieces[i].text;
    GetTextExtentPoint32A(dc, text, lstrlenA(text), &size);
    // The extra pixel leaves room for the dark copy, which is drawn one pixel further right.
    total += widths[i] = size.cx + 1;
  }
  SelectObject(dc, old);
  ReleaseDC(hwnd_, dc);
  // With texts 40 and 30 wide and a centre of 100, the widths are 41 and 31, the total 72, and the
  // light copies start at 64 and 105.
  int left = AboutDesign::NameCentre - total / 2;
  const int top = AboutDesign::NameTop;
  for (std::size_t i = 0; i < AboutDesign::NamePieces.size(); ++i) {
    const AboutDesign::LogoPiece& piece = AboutDesign::NamePieces[i];
    AddLabel(piece.lightName, piece.text, Place(left, top, widths[i], AboutDesign::LogoHeight), light, logo, true);
    AddLabel(piece.darkName, piece.text, Place(left + 1, top + 1, widths[i], AboutDesign::LogoHeight),
             ColourOf(piece.dark), logo, true);
    left += widths[i];
  }
}

// The description sizes itself to its text; in a font that needs more lines
// than the design's, what lies below it moves down by as much.
void TAboutBox::MakeRoomForComments() {
  Label& comments = LabelNamed(AboutDesign::CommentsLabel);
  RECT needed = comments.place;
  HDC dc = GetDC(hwnd_);
  const HGDIOBJ old = SelectObject(dc, font_);
  // DT_CALCRECT draws nothing; it only fits the copied rectangle to the text. The font must be the
  // one DrawLabel uses for this label, or the height would not match.
  DrawTextA(dc, comments.text.c_str(), -1, &needed, comments.format | DT_CALCRECT);
  SelectObject(dc, old);
  ReleaseDC(hwnd_, dc);
  // If the design's bottom is 120 and the text needs 133, extra is 13: the labels below and the
  // button move down 13 pixels, and the panel and the window grow by 13. A text that fits changes
  // nothing.
  const int extra = needed.bottom - comments.place.bottom;
  if (extra <= 0) return;
  comments.place.bottom += extra;
  for (const char* below : {"Label1", "Label2"}) OffsetRect(&LabelNamed(below).place, 0, extra);
  panel_.bottom += extra;
  RECT button;
  GetWindowRect(okButton_, &button);
  // GetWindowRect answers in screen coordinates, but a child is positioned in its parent's client
  // coordinates.
  MapWindowPoints(nullptr, hwnd_, reinterpret_cast<POINT*>(&button), 2);
  SetWindowPos(okButton_, nullptr, button.left, button.top + extra, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
  RECT outer;
  GetWindowRect(hwnd_, &outer);
  SetWindowPos(hwnd_, nullptr, 0, 0, outer.right - outer.left, outer.bottom - outer.top + extra,
               SWP_NOMOVE | SWP_NOZORDER);
}

// Answers the first label of that name, and throws for an unknown one instead of answering null.
// The reference points into labels_, so adding a label may invalidate it.
const TAboutBox::Label& TAboutBox::LabelNamed(const std::string& name) const {
  for (const Label& label : labels_)
    if (label.name == name) return label;
  throw std::out_of_range("No label " + name);
}

TAboutBox::Label& TAboutBox::LabelNamed(const std::string& name) {
  // Shares the const search. The cast is valid because this overload is called only on a box that
  // is not const.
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
  // 0 means still open, which works because IDOK and IDCANCEL are both nonzero. It is reset here
  // because an earlier showing left its answer.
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
    // Turns Tab, Enter and Esc into focus moves and commands; a message it has handled must not be
    // dispatched again.
    if (IsDialogMessageA(hwnd_, &msg)) continue;
    TranslateMessage(&msg);
    DispatchMessageA(&msg);
  }
  // The owner is enabled first, so that it is the window activated next.
  EnableWindow(owner_, TRUE);
  ShowWindow(hwnd_, SW_HIDE);
  return result_;
}

// Only records the answer: the loop in ShowModal sees it once the current message is handled, then
// hides the box.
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
      OnContact(PointOf(lParam)) ? UnderlineContact() : PlainContact();
      return 0;
    case WM_SETCURSOR:
      // Over the button the box gets no WM_MOUSEMOVE, but the button passes WM_SETCURSOR up to its
      // parent, so the underline is removed here.
      if (reinterpret_cast<HWND>(wParam) == okButton_ && HIWORD(lParam) == WM_MOUSEMOVE) PlainContact();
      if (reinterpret_cast<HWND>(wParam) == hwnd_ && LOWORD(lParam) == HTCLIENT) {
        POINT point;
        GetCursorPos(&point);
        ScreenToClient(hwnd_, &point);
        if (OnContact(point)) {
          HCURSOR hand = LoadCursor(nullptr, IDC_HAND);
          // Falls back to the arrow where the system has no hand cursor. Answering TRUE keeps the
          // default handling from setting the class cursor again.
          SetCursor(hand ? hand : LoadCursor(nullptr, IDC_ARROW));
          return TRUE;
        }
      }
      break;
    case WM_LBUTTONDOWN:
      contactPressed_ = OnContact(PointOf(lParam));
      // With the capture, the release reaches the box even outside its window, so contactPressed_
      // cannot stay set after a drag out.
      if (contactPressed_) SetCapture(hwnd_);
      return 0;
    case WM_LBUTTONUP:
      if (contactPressed_) {
        contactPressed_ = false;
        ReleaseCapture();
        // A click counts only when pressed and released on the label; dragging off it before the
        // release cancels it.
        if (OnContact(PointOf(lParam))) OpenContact();
      }
      return 0;
    case WM_COMMAND:
      // Only the OK button closes the box from the keyboard: it has no
      // Cancel button for Esc to press.
      if (LOWORD(wParam) == IDOK) Close(IDOK);
      return 0;
    case WM_CLOSE:
      // Not passed on, as DefWindowProc would destroy the window, which is needed for the next
      // showing.
      Close(IDCANCEL);
      return 0;
    default:
      break;
  }
  return DefWindowProcA(hwnd_, message, wParam, lParam);
}

bool TAboutBox::OnContact(POINT point) const {
  const RECT place = LabelNamed(AboutDesign::ContactLabel).place;
  return PtInRect(&place, point) != FALSE;
}

// Repaints only on a change, so that moving along the label does not redraw it each time.
void TAboutBox::UnderlineContact() {
  if (underlined_) return;
  underlined_ = true;
  const RECT place = LabelNamed(AboutDesign::ContactLabel).place;
  InvalidateRect(hwnd_, &place, TRUE);
}

void TAboutBox::PlainContact() {
  if (!underlined_) return;
  underlined_ = false;
  const RECT place = LabelNamed(AboutDesign::ContactLabel).place;
  // The background is erased too: text is drawn transparently, so the old underline would
  // otherwise remain.
  InvalidateRect(hwnd_, &place, TRUE);
}

// The box closes even when there is no README to open, and ShowModal then answers IDCANCEL.
void TAboutBox::OpenContact() {
  if (!readme.empty()) openTarget(hwnd_, readme);
  Close(IDCANCEL);
}

void TAboutBox::Paint() {
  PAINTSTRUCT paint;
  HDC dc = BeginPaint(hwnd_, &paint);
  // The panel: a lowered bevel inside a border of 2 pixels.
  RECT bevel = panel_;
  InflateRect(&bevel, -2, -2);
  DrawEdge(dc, &bevel, BDR_SUNKENOUTER, BF_RECT);
  const DesignPlace icon = AboutDesign::Icon;
  if (icon_) DrawIconEx(dc, icon.left, icon.top, icon_, icon.width, icon.height, 0, nullptr, DI_NORMAL);
  // Otherwise the background of each dark logo copy would cover the light copy under it.
  SetBkMode(dc, TRANSPARENT);
  for (const Label& label : labels_) DrawLabel(dc, label);
  EndPaint(hwnd_, &paint);
}

void TAboutBox::DrawLabel(HDC dc, const Label& label) {
  // Bold takes precedence, so the underline shows only on a contact label that is not bold.
  HFONT font = label.bold ? boldFont_ : (label.name == AboutDesign::ContactLabel && underlined_ ? underlinedFont_ : font_);
  const HGDIOBJ old = SelectObject(dc, font);
  SetTextColor(dc, label.colour);
  RECT place = label.place;
  DrawTextA(dc, label.text.c_str(), static_cast<int>(label.text.size()), &place, label.format);
  SelectObject(dc, old);
}
