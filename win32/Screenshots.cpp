// Pictures of what a user sees, for scripts/screenshots: the banks view, the
// preview after a real build and the About box, written as BMP files into
// the current folder. The cards are the demo machine's, given here, since
// the card software's library is not installed where pictures are taken;
// the banks are Debian's SoundFonts, read through Wine's drive Z:.

#include <fstream>
#include <vector>

#include "win32/AboutBox.h"
#include "win32/MainForm.h"
#include "win32/MessageBoxes.h"
#include "win32/SaveFileDialog.h"

namespace {

const char* const Fonts = "Z:\\usr\\share\\sounds\\sf2\\";

std::vector<TCardEntry> DemoCards() {
  const std::string f = Fonts;
  return {
      {"AWE64 Gold [1]",
       {{0, f + "TimGM6mb.sf2"}, {1, f + "FluidR3_GM.sf2"}, {2, f + "Black_Pearl_4_LV2.sf2"},
        {10, f + "Red_Zeppelin_4_LV2.sf2"}}},
      {"AWE32 [2]", {{0, f + "TimGM6mb.sf2"}, {5, f + "TimGM6mb.sf2"}, {127, f + "Black_Pearl_4_LV2.sf2"}}},
  };
}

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
  MainServices services;
  services.makeInventory = [](Prompt&) { return std::make_unique<TAweControl>(DemoCards()); };
  services.buildText = BuildDocument;
  services.cakewalkCommand = [] { return std::optional<std::string>(); };
  MessageBoxes messages;
  SaveFileDialog saveDialog;
  TMainForm form(instance, services, messages, saveDialog);
  TAboutBox about(instance, form.Handle());
  SetWindowPos(form.Handle(), nullptr, 40, 40, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
  ShowWindow(form.Handle(), SW_SHOW);
  form.Start();
  bool saved = Capture(form.Handle(), "windows-banks.bmp");

  SendMessageA(form.rbAuto, BM_CLICK, 0, 0);
  SendMessageA(form.btnPreview, BM_CLICK, 0, 0);
  saved = Capture(form.Handle(), "windows-preview.bmp") && saved;

  // Shown without its modal loop, for the picture.
  SetWindowPos(about.Handle(), HWND_TOP, 360, 40, 0, 0, SWP_NOSIZE | SWP_SHOWWINDOW);
  saved = Capture(about.Handle(), "windows-about.bmp") && saved;
  return saved ? 0 : 1;
}
