// The About box's texts, places and contact label; the message boxes and the
// save dialog as the system shows them.

#include <atomic>
#include <cstdio>

#include "Check.h"
#include "Fakes.h"
#include "ins/ProgramVersion.h"
#include "win32/AboutBox.h"
#include "win32/SaveFileDialog.h"

namespace {

std::string Rect(const RECT& r) {
  return std::to_string(r.left) + "," + std::to_string(r.top) + " " + std::to_string(r.right - r.left) + "x" +
         std::to_string(r.bottom - r.top);
}

LPARAM At(const RECT& r) { return MAKELPARAM((r.left + r.right) / 2, (r.top + r.bottom) / 2); }

}  // namespace

TEST_CASE(AboutBoxShowsItsTextsInTheirPlaces) {
  TAboutBox about(GetModuleHandleA(nullptr), nullptr);
  CHECK_EQ(TextOf(about.Handle()), "    Almost All About Bankscriber");
  // The description takes 78 pixels or what its text needs in the font at
  // hand; everything below it moves by as much.
  const RECT comments = about.LabelNamed("Comments").place;
  const int extra = comments.bottom - comments.top - 78;
  CHECK(extra >= 0);
  CHECK_EQ(comments.top, 52);
  RECT client;
  GetClientRect(about.Handle(), &client);
  CHECK_EQ(Rect(client), "0,0 250x" + std::to_string(206 + extra));
  CHECK(!IsWindowVisible(about.Handle()));
  const LONG style = GetWindowLongA(about.Handle(), GWL_STYLE);
  CHECK(!(style & (WS_THICKFRAME | WS_MINIMIZEBOX | WS_MAXIMIZEBOX)));
  CHECK(style & WS_SYSMENU);

  CHECK_EQ(about.LabelNamed("Label2").text, "README");
  CHECK_EQ(about.LabelNamed("Copyright").text, "The Bankscriber authors");
  CHECK_EQ(Rect(about.LabelNamed("Label2").place), "149," + std::to_string(138 + extra) + " 82x13");
  CHECK_EQ(Rect(about.LabelNamed("Label1").place), "19," + std::to_string(138 + extra) + " 127x13");
  CHECK_EQ(about.LabelNamed("Label2").colour, RGB(0, 0, 255));
  CHECK_EQ(Rect(about.LabelNamed("Copyright").place), "152,15 86x26");
  CHECK_EQ(about.LabelNamed("Label1").text, "Report your problems here:");
  CHECK_EQ(Rect(about.LabelNamed("Label6").place), "64,28 72x13");
  CHECK_EQ(Rect(about.LabelNamed("Label10").place), "65,29 72x13");
  CHECK_EQ(about.LabelNamed("Label10").text, "Version " BANKSCRIBER_VERSION);
  CHECK_EQ(PlaceOf(about.OKButton()), "88," + std::to_string(176 + extra) + " 75x25");
  CHECK_EQ(TextOf(about.OKButton()), "OK");
  CHECK(GetWindowLongA(about.OKButton(), GWL_STYLE) & BS_DEFPUSHBUTTON);

  // The logo: each piece's dark copy one pixel lower right, drawn after the
  // light one; together the pieces spell the name.
  std::string name;
  const char* pairs[][2] = {{"Label3", "Label7"}, {"Label4", "Label8"}, {"Label5", "Label9"}, {"Label6", "Label10"}};
  const std::vector<TAboutBox::Label>& labels = about.Labels();
  for (const auto& pair : pairs) {
    const TAboutBox::Label& light = about.LabelNamed(pair[0]);
    const TAboutBox::Label& dark = about.LabelNamed(pair[1]);
    CHECK_EQ(light.colour, RGB(224, 224, 224));
    CHECK_EQ(dark.place.left, light.place.left + 1);
    CHECK_EQ(dark.place.top, light.place.top + 1);
    CHECK(&dark > &light && &dark < labels.data() + labels.size());
    CHECK(light.bold && dark.bold);
    if (light.text != "Version " BANKSCRIBER_VERSION) name += light.text;
  }
  CHECK_EQ(name, "Bankscriber");
}

TEST_CASE(ContactLabelUnderlinesUnderThePointerAndOpensItsTarget) {
  TAboutBox about(GetModuleHandleA(nullptr), nullptr);
  std::vector<std::string> opened;
  about.openTarget = [&](HWND, const std::string& target) { opened.push_back(target); };
  about.readme = "C:\\Bankscriber\\README.TXT";
  const RECT contact = about.LabelNamed("Label2").place;
  CHECK(!about.ContactUnderlined());
  SendMessageA(about.Handle(), WM_MOUSEMOVE, 0, At(contact));
  CHECK(about.ContactUnderlined());
  SendMessageA(about.Handle(), WM_MOUSEMOVE, 0, At(contact));
  CHECK(about.ContactUnderlined());
  // Over the OK button the underline goes too.
  SendMessageA(about.Handle(), WM_SETCURSOR, reinterpret_cast<WPARAM>(about.OKButton()),
               MAKELPARAM(HTCLIENT, WM_MOUSEMOVE));
  CHECK(!about.ContactUnderlined());
  SendMessageA(about.Handle(), WM_MOUSEMOVE, 0, At(contact));
  SendMessageA(about.Handle(), WM_MOUSEMOVE, 0, MAKELPARAM(5, 5));
  CHECK(!about.ContactUnderlined());

  // A click hands the target to the shell and closes the box, which keeps
  // the underline for the next time.
  SendMessageA(about.Handle(), WM_MOUSEMOVE, 0, At(contact));
  PostMessageA(about.Handle(), WM_LBUTTONDOWN, MK_LBUTTON, At(contact));
  PostMessageA(about.Handle(), WM_LBUTTONUP, 0, At(contact));
  CHECK_EQ(about.ShowModal(), IDCANCEL);
  CHECK(opened == std::vector<std::string>{"C:\\Bankscriber\\README.TXT"});
  CHECK(!IsWindowVisible(about.Handle()));
  CHECK(about.ContactUnderlined());

  // Enter presses OK; the close icon closes too.
  PostMessageA(about.OKButton(), WM_KEYDOWN, VK_RETURN, 1);
  CHECK_EQ(about.ShowModal(), IDOK);
  PostMessageA(about.Handle(), WM_SYSCOMMAND, SC_CLOSE, 0);
  CHECK_EQ(about.ShowModal(), IDCANCEL);
  CHECK_EQ(opened.size(), 1u);

  // Without a README beside the program the click opens nothing and the box
  // still closes.
  about.readme.clear();
  PostMessageA(about.Handle(), WM_LBUTTONDOWN, MK_LBUTTON, At(contact));
  PostMessageA(about.Handle(), WM_LBUTTONUP, 0, At(contact));
  CHECK_EQ(about.ShowModal(), IDCANCEL);
  CHECK_EQ(opened.size(), 1u);
}

namespace {

// Reads the next message box of this process as it shows, and presses one of
// its buttons.
struct BoxReader {
  std::string caption;
  std::string text;
  std::wstring wideText;
  std::string noButton;
  int press;
  HANDLE thread;

  explicit BoxReader(int pressed) : press(pressed), thread(CreateThread(nullptr, 0, Read, this, 0, nullptr)) {}
  ~BoxReader() { Join(); }
  BoxReader(const BoxReader&) = delete;
  BoxReader& operator=(const BoxReader&) = delete;

  void Join() {
    if (!thread) return;
    WaitForSingleObject(thread, INFINITE);
    CloseHandle(thread);
    thread = nullptr;
  }

  static DWORD WINAPI Read(void* self) {
    BoxReader& reader = *static_cast<BoxReader*>(self);
    for (int tries = 0; tries < 500; ++tries) {
      HWND box = FindBox();
      if (box) {
        reader.caption = TextOf(box);
        reader.text = TextOf(GetDlgItem(box, 0xFFFF));
        reader.wideText = WideTextOf(GetDlgItem(box, 0xFFFF));
        if (HWND no = GetDlgItem(box, IDNO)) reader.noButton = TextOf(no);
        PostMessageA(box, WM_COMMAND, reader.press, 0);
        return 0;
      }
      Sleep(10);
    }
    return 0;
  }

  // A message box of this process, shown by another thread than this one.
  static HWND FindBox() {
    HWND found = nullptr;
    for (HWND window = FindWindowExA(nullptr, nullptr, "#32770", nullptr); window;
         window = FindWindowExA(nullptr, window, "#32770", nullptr))
      if (GetWindowThreadProcessId(window, nullptr) != GetCurrentThreadId() && IsWindowVisible(window)) {
        DWORD process = 0;
        GetWindowThreadProcessId(window, &process);
        if (process == GetCurrentProcessId()) found = window;
      }
    return found;
  }
};

}  // namespace

TEST_CASE(MessageBoxesCarryTheirCaptionsAndButtons) {
  MessageBoxes boxes;
  {
    BoxReader reader(IDOK);
    boxes.ShowError("No AWE32 or AWE64 card found\nCheck if Awe32 Control is installed");
    reader.Join();
    CHECK_EQ(reader.caption, "Error");
    CHECK_EQ(reader.text, "No AWE32 or AWE64 card found\nCheck if Awe32 Control is installed");
  }
  {
    BoxReader reader(IDOK);
    boxes.ShowWarning("Can't save file C:\\x.ins\nCheck if the disk is full or write-protected");
    reader.Join();
    CHECK_EQ(reader.caption, "Warning");
    CHECK_EQ(reader.text, "Can't save file C:\\x.ins\nCheck if the disk is full or write-protected");
  }
  {
    // Text is UTF-8 inside; the box shows every letter (9x: those of its
    // code page).
    BoxReader reader(IDOK);
    boxes.ShowError("Can't open C:\\Gr\u00f6\u00dfe\\\u0417\u0432\u0443\u043a.sf2");
    reader.Join();
    CHECK(reader.wideText == L"Can't open C:\\Gr\u00f6\u00dfe\\\u0417\u0432\u0443\u043a.sf2");
    CHECK_EQ(reader.text, "Can't open C:\\Gr\xf6\xdf" "e\\????.sf2");
  }
  {
    BoxReader reader(IDOK);
    boxes.ShowException("Bad bank");
    reader.Join();
    CHECK_EQ(reader.caption, "Bankscriber for Win95/98");
  }
  for (const int press : {IDYES, IDNO}) {
    BoxReader reader(press);
    const Reply reply = boxes.AskYesAbort("Skip it?");
    reader.Join();
    CHECK_EQ(reader.caption, "Warning");
    CHECK_EQ(reader.noButton, "&Abort");
    CHECK(reply == (press == IDYES ? Reply::Yes : Reply::Abort));
  }
}

TEST_CASE(SaveDialogIsSetAsDesigned) {
  TSaveDialogState state;
  state.initialFolder = "C:\\Cakewalk\\";
  SaveDialogSetup setup;
  SetUpSaveDialog(setup, state, nullptr);
  const OPENFILENAMEA& dialog = setup.dialog;
  CHECK_EQ(std::string(dialog.lpstrFile), "Bankdump.ins");
  CHECK_EQ(std::string(dialog.lpstrInitialDir), "C:\\Cakewalk\\");
  CHECK_EQ(std::string(dialog.lpstrDefExt), "ins");
  // The filter is pairs of texts, each ending in a NUL, and one NUL more.
  constexpr char filter[] =
      "Cakewalk Instrument Files (*.ins)\0*.ins\0MIDI Name Documents (*.midnam)\0*.midnam\0"
      "REAPER Bank Files (*.reabank)\0*.reabank\0MusE Instrument Definitions (*.idf)\0*.idf\0"
      "All Files (*.*)\0*.*\0";
  CHECK_EQ(std::string(dialog.lpstrFilter, sizeof filter), std::string(filter, sizeof filter));
  const DWORD wanted = OFN_OVERWRITEPROMPT | OFN_HIDEREADONLY | OFN_PATHMUSTEXIST | OFN_ENABLESIZING;
  CHECK_EQ(dialog.Flags & wanted, wanted);
  CHECK_EQ(dialog.nMaxFile, static_cast<DWORD>(MAX_PATH));

  // An empty first folder leaves the choice to the system.
  SaveDialogSetup first;
  SetUpSaveDialog(first, TSaveDialogState{}, nullptr);
  CHECK(first.dialog.lpstrInitialDir == nullptr);

  // It opens on the type chosen last, with its extension.
  TSaveDialogState reaper;
  reaper.type = SaveType::Reaper;
  SaveDialogSetup again;
  SetUpSaveDialog(again, reaper, nullptr);
  CHECK_EQ(again.dialog.nFilterIndex, 3u);
  // The dialog appends the filter's extension; this one is for All Files.
  CHECK_EQ(std::string(again.dialog.lpstrDefExt), "ins");

  // A known extension typed wins over the type selected.
  const struct {
    DWORD filter;
    const char* name;
    SaveType type;
  } chosen[] = {{3, "C:\\x.ins", SaveType::Ins}, {3, "C:\\x.txt", SaveType::Reaper},
                {1, "C:\\x.MIDNAM", SaveType::Midnam}, {4, "C:\\x", SaveType::Muse},
                {5, "C:\\x", SaveType::Ins}, {2, "C:\\x.idf", SaveType::Muse}};
  for (const auto& c : chosen) {
    SaveDialogSetup picked;
    SetUpSaveDialog(picked, reaper, nullptr);
    std::snprintf(picked.fileName, sizeof picked.fileName, "%s", c.name);
    picked.dialog.nFilterIndex = c.filter;
    CHECK(ChosenInSaveDialog(picked).type == c.type);
  }
}
