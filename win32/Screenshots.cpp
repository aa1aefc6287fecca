// Pictures of what a user sees, for scripts/screenshots: the banks view, the
// preview after a real build, the banks view again with every card's mark
// (the user's, a synthesizer's, banks that collide), and the About box, written as BMP files into
// the current folder. The cards are found as the program finds them, through
// the machine's AWEMAN32.DLL and registry; the pictures are taken on a
// machine that has them.

#include <fstream>
#include <iostream>

#include "platform/ProgramFolder.h"
#include "win32/AboutBox.h"
#include "win32/MainForm.h"
#include "win32/SaveFileDialog.h"

namespace {

// No box may wait for a click where nobody looks: each is written to the
// standard error instead, and fails the pictures, which would not show what
// a user with cards sees.
class PrintedMessages final : public MessageLayer {
 public:
  Reply AskYesAbort(const std::string& message) override {
    Print("Question", message);
    return Reply::Abort;
  }
  void ShowError(const std::string& message) override { Print("Error", message); }
  void ShowWarning(const std::string& message) override { Print("Warning", message); }
  void ShowException(const std::string& message) override { Print("Exception", message); }
  bool shown = false;

 private:
  void Print(const char* kind, const std::string& message) {
    std::cerr << kind << ": " << message << std::endl;
    shown = true;
  }
};

void Settle() {
  for (int i = 0; i < 30; ++i) {
    MSG msg;
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
      TranslateMessage(&msg);
      DispatchMessageA(&msg);
    }
    Sleep(20);
  }
}

// The window as the screen shows it, frame included, as a 24-bit BMP file.
bool Capture(HWND window, const char* fileName) {
  Settle();
  RECT rect;
  GetWindowRect(window, &rect);
  const int width = rect.right - rect.left;
  const int height = rect.bottom - rect.top;
  BITMAPINFOHEADER header = {};
  header.biSize = sizeof header;
  header.biWidth = width;
  header.biHeight = height;
  header.biPlanes = 1;
  header.biBitCount = 24;
  header.biCompression = BI_RGB;
  void* bits = nullptr;
  HDC screen = GetDC(nullptr);
  HDC memory = CreateCompatibleDC(screen);
  HBITMAP bitmap =
      CreateDIBSection(screen, reinterpret_cast<BITMAPINFO*>(&header), DIB_RGB_COLORS, &bits, nullptr, 0);
  const HGDIOBJ old = SelectObject(memory, bitmap);
  BitBlt(memory, 0, 0, width, height, screen, rect.left, rect.top, SRCCOPY);
  GdiFlush();
  const DWORD size = ((width * 3 + 3) & ~3) * height;
  BITMAPFILEHEADER file = {};
  file.bfType = 0x4D42;  // "BM"
  file.bfOffBits = sizeof file + sizeof header;
  file.bfSize = file.bfOffBits + size;
  std::ofstream out(fileName, std::ios::binary);
  out.write(reinterpret_cast<const char*>(&file), sizeof file);
  out.write(reinterpret_cast<const char*>(&header), sizeof header);
  out.write(static_cast<const char*>(bits), size);
  SelectObject(memory, old);
  DeleteObject(bitmap);
  DeleteDC(memory);
  ReleaseDC(nullptr, screen);
  return static_cast<bool>(out);
}

}  // namespace

int main() {
  HINSTANCE instance = GetModuleHandleA(nullptr);
  PrintedMessages messages;
  SaveFileDialog saveDialog;
  TMainForm form(instance, MachineServices(ProgramFolder()), messages, saveDialog);
  TAboutBox about(instance, form.Handle());
  SetWindowPos(form.Handle(), nullptr, 40, 40, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
  ShowWindow(form.Handle(), SW_SHOW);
  form.Start();
  // The tree scrolled to the first software synthesizer's card, its mark and
  // its banks.
  const std::vector<TreeCard> tree = form.Commands().Tree();
  HTREEITEM card = TreeView_GetRoot(form.AweTree);
  for (std::size_t i = 0; card && i < tree.size(); ++i, card = TreeView_GetNextSibling(form.AweTree, card)) {
    if (tree[i].source.empty()) continue;
    // The card one line from the top, under the end of the card before it.
    const HTREEITEM above = TreeView_GetPrevVisible(form.AweTree, card);
    TreeView_SelectSetFirstVisible(form.AweTree, above ? above : card);
    SendMessageA(form.AweTree, WM_HSCROLL, SB_LEFT, 0);
    break;
  }
  bool saved = Capture(form.Handle(), "windows-banks.bmp");

  SendMessageA(form.rbAuto, BM_CLICK, 0, 0);
  SendMessageA(form.btnPreview, BM_CLICK, 0, 0);
  saved = Capture(form.Handle(), "windows-preview.bmp") && saved;
  // Every card collapsed, so that all their marks are seen.
  SendMessageA(form.btnBanks, BM_CLICK, 0, 0);
  for (HTREEITEM card = TreeView_GetRoot(form.AweTree); card; card = TreeView_GetNextSibling(form.AweTree, card))
    TreeView_Expand(form.AweTree, card, TVE_COLLAPSE);
  saved = Capture(form.Handle(), "windows-marks.bmp") && saved;

  // Shown without its modal loop, for the picture.
  SetWindowPos(about.Handle(), HWND_TOP, 360, 40, 0, 0, SWP_NOSIZE | SWP_SHOWWINDOW);
  saved = Capture(about.Handle(), "windows-about.bmp") && saved;
  return saved && !messages.shown ? 0 : 1;
}
