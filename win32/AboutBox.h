#pragma once
// The About box: the icon, the program's name as a raised logo, a credit, what
// the program does, and a contact label that opens the README shipped beside the program. Its labels are
// drawn by the box itself, in creation order, so that each dark copy of the
// logo lies over its light one; only the OK button is a window of its own.

#include <functional>
#include <string>
#include <vector>

#include "commands/AboutDesign.h"
#include "win32/WinApi.h"

class TAboutBox {
 public:
  // One drawn label: its place in the box's client area, its colour and how
  // DrawText lays it out.
  struct Label {
    std::string name;
    std::string text;
    RECT place;
    COLORREF colour;
    UINT format;
    bool bold;
  };

  // Created hidden, owned by the main window; the captions are set now.
  TAboutBox(HINSTANCE instance, HWND owner);
  ~TAboutBox();
  TAboutBox(const TAboutBox&) = delete;
  TAboutBox& operator=(const TAboutBox&) = delete;

  HWND Handle() const { return hwnd_; }
  HWND OKButton() const { return okButton_; }
  const Label& LabelNamed(const std::string& name) const;
  Label& LabelNamed(const std::string& name);
  const std::vector<Label>& Labels() const { return labels_; }
  bool ContactUnderlined() const { return underlined_; }

  // Shows the box modally, the main window disabled meanwhile; answers IDOK
  // when it closed with the OK button, else IDCANCEL.
  int ShowModal();

  // What a click on the contact label hands its target to; the shell's
  // "open" by default.
  std::function<void(HWND box, const std::string& target)> openTarget;
  // The README beside the program, which the contact label opens; nothing
  // when it is empty.
  std::string readme;

 private:
  static LRESULT CALLBACK WindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
  LRESULT Handle(UINT message, WPARAM wParam, LPARAM lParam);
  void AddLabel(std::string name, std::string text, RECT place, COLORREF colour, UINT format, bool bold = false);
  void CreateLabels();
  void CreateLogo();
  void MakeRoomForComments();
  void Paint();
  void DrawLabel(HDC dc, const Label& label);
  bool OnContact(POINT point) const;
  void UnderlineContact();
  void PlainContact();
  void OpenContact();
  void Close(int result);

  HWND owner_;
  HWND hwnd_ = nullptr;
  HWND okButton_ = nullptr;
  HICON icon_ = nullptr;
  HFONT font_;
  HFONT boldFont_;
  HFONT underlinedFont_;
  std::vector<Label> labels_;
  RECT panel_ = {AboutDesign::Panel.left, AboutDesign::Panel.top, AboutDesign::Panel.left + AboutDesign::Panel.width,
                 AboutDesign::Panel.top + AboutDesign::Panel.height};
  bool underlined_ = false;
  bool contactPressed_ = false;
  int result_ = 0;
};
