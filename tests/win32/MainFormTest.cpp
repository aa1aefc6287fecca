// The main window as it opens, its controls as placed, and its commands:
// Banks draws the tree, Preview fills the list, Save writes the file.

#include <cstdio>

#include "Check.h"
#include "Fakes.h"
#include "tests/support/Slurp.h"
#include "ins/DocumentBuilder.h"
#include "ins/MidnamText.h"

namespace {

const char* const NothingFoundText =
    "Nothing that plays SoundFonts was found. Looked for:\n"
    "  AWE32 or AWE64 cards: the card software knows none\n"
    "\n"
    "Example: SB AWE32 MIDI Synth [620]\n"
    "  000 - c:\\awe\\sfbank\\synthgm.sf2\n"
    "  003 - d:\\mysoundfonts\\mybasses.sf2\n"
    "  004 - d:\\drums\\tr808.sf2\n"
    "\n"
    "No card? Drop .sf2, .sbk or .sf3 files here,\n"
    "or right-click here: Add bank files...\n";

// The tree before the first detection, and after one that failed.
const char* const StartingTreeText =
    "ERROR: Can't find AWE32 nor AWE64...\n"
    "Otherwise it could look like:\n"
    "\n"
    "SB AWE32 MIDI Synth [620]\n"
    "  000 - c:\\awe\\sfbank\\synthgm.sf2\n"
    "  003 - d:\\mysoundfonts\\mybasses.sf2\n"
    "  004 - d:\\drums\\tr808.sf2\n"
    "\n"
    "No card? Drop .sf2, .sbk or .sf3 files here,\n"
    "or right-click here: Add bank files...\n";

// The width of a control's caption in its font, the access key's "&" left out.
int CaptionWidth(HWND control) {
  std::string caption = TextOf(control);
  std::erase(caption, '&');
  HDC dc = GetDC(control);
  const HGDIOBJ old = SelectObject(dc, reinterpret_cast<HFONT>(SendMessageA(control, WM_GETFONT, 0, 0)));
  SIZE size = {};
  GetTextExtentPoint32A(dc, caption.c_str(), static_cast<int>(caption.size()), &size);
  SelectObject(dc, old);
  ReleaseDC(control, dc);
  return size.cx;
}

// What a control draws beside its caption: a button's edges, a choice's
// circle, a group box's frame.
int CaptionMargin(MainControl control) {
  if (MainDesign::InRadioGroup(control)) return GetSystemMetrics(SM_CXMENUCHECK) + 4;
  return control == MainControl::RadioGroup ? 16 : 8;
}

std::string TempFolder() {
  char folder[MAX_PATH];
  GetTempPathA(sizeof folder, folder);
  return folder;
}

}  // namespace

TEST_CASE(WithoutCardTheTreeSaysWhatWasLookedForWithoutABox) {
  TestForm test(NoCards);
  TMainForm& form = test.Open();
  CHECK(test.messages.shown.empty());
  CHECK_EQ(TreeText(form.AweTree), NothingFoundText);
  CHECK_EQ(SendMessageA(form.AweTree, TVM_GETCOUNT, 0, 0), 10);
  CHECK(Shown(form.AweTree));
  CHECK(!Shown(form.PreviewText));
  CHECK(!IsWindowEnabled(form.edFocus));
  CHECK_EQ(GetFocus(), form.btnBanks);

  // The buttons work: Preview shows the starting lines.
  Click(form, form.btnPreview);
  const std::vector<std::string> lines = ListLines(form.PreviewText);
  CHECK_EQ(lines.size(), 21u);
  CHECK_EQ(lines.at(0), "ERROR: Can't find AWE32 or AWE64...");
  CHECK_EQ(lines.at(2), "with proper names extracted from banks... ");
  CHECK_EQ(lines.at(4), ";" + std::string(50, '-'));
  CHECK_EQ(lines.at(20), ".Instrument Definitions");
  CHECK(IsWindowEnabled(form.edFocus));
  CHECK_EQ(GetFocus(), form.btnPreview);
}

TEST_CASE(ControlsKeepTheirPlacesCaptionsAndFont) {
  TestForm test;
  TMainForm& form = test.Open();
  RECT outer;
  GetWindowRect(form.Handle(), &outer);
  CHECK_EQ(outer.right - outer.left, MainDesign::Width);
  CHECK_EQ(outer.bottom - outer.top, MainDesign::Height);
  CHECK_EQ(TextOf(form.Handle()), MainCaption);
  MINMAXINFO limits = {};
  SendMessageA(form.Handle(), WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&limits));
  CHECK_EQ(limits.ptMinTrackSize.x, MainDesign::MinimumWidth);
  CHECK_EQ(limits.ptMinTrackSize.y, MainDesign::MinimumHeight);

  // Each control where the design puts it, the choices inside their group,
  // with its caption, which fits it in the window's font.
  const DesignPlace& group = MainDesign::Of(MainControl::RadioGroup).place;
  for (const ControlDesign& design : MainDesign::Controls) {
    if (design.control == MainControl::Tree || design.control == MainControl::List) continue;  // laid out below
    const HWND control = form.Control(design.control);
    DesignPlace place = design.place;
    if (MainDesign::InRadioGroup(design.control)) place.left += group.left, place.top += group.top;
    CHECK_EQ(PlaceOf(control), std::to_string(place.left) + "," + std::to_string(place.top) + " " +
                                   std::to_string(place.width) + "x" + std::to_string(place.height));
    CHECK_EQ(TextOf(control), design.caption);
    CHECK_EQ(FontOf(control), "MS Sans Serif -11");
    const int room = place.width - CaptionMargin(design.control) - CaptionWidth(control);
    CHECK_EQ(design.name + std::string(room >= 0 ? "" : " is too narrow by " + std::to_string(-room)), design.name);
  }
  CHECK_EQ(FontOf(form.PreviewText), "MS Sans Serif -11");
  CHECK_EQ(SendMessageA(form.rbDrums, BM_GETCHECK, 0, 0), BST_CHECKED);
  CHECK_EQ(SendMessageA(form.AweTree, TVM_GETINDENT, 0, 0), 19);
  CHECK_EQ(SendMessageA(form.PreviewText, LB_GETITEMHEIGHT, 0, 0), 13);
  CHECK(!(GetWindowLongA(form.PreviewText, GWL_STYLE) & WS_TABSTOP));

  // The views fill the client area below the band, inside the border, and
  // follow every resize.
  SetWindowPos(form.Handle(), nullptr, 0, 0, 400, 350, SWP_NOMOVE | SWP_NOZORDER);
  RECT client;
  GetClientRect(form.Handle(), &client);
  const int border = MainDesign::BorderWidth, top = border + MainDesign::BandHeight;
  const std::string below = std::to_string(border) + "," + std::to_string(top) + " " +
                            std::to_string(client.right - 2 * border) + "x" + std::to_string(client.bottom - top - border);
  CHECK_EQ(PlaceOf(form.AweTree), below);
  CHECK_EQ(PlaceOf(form.PreviewText), below);

  // The icon comes from the program's resources.
  CHECK(SendMessageA(form.Handle(), WM_GETICON, ICON_BIG, 0) != 0);
  CHECK(LoadIconA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(1)) != nullptr);
}

TEST_CASE(ToolTipsShowTheHintsForFiveSeconds) {
  TestForm test;
  TMainForm& form = test.Open();
  int hints = 0;
  for (const ControlDesign& design : MainDesign::Controls) {
    if (!*design.hint) continue;
    ++hints;
    // The narrow message reads at most 80 bytes back; the wide one reads all.
    wchar_t text[256] = {};
    TOOLINFOW tool = {};
    tool.cbSize = sizeof tool;
    tool.hwnd = form.Handle();
    tool.uId = reinterpret_cast<UINT_PTR>(form.Control(design.control));
    tool.lpszText = text;
    SendMessageW(form.ToolTips, TTM_GETTEXTW, 256, reinterpret_cast<LPARAM>(&tool));
    CHECK_EQ(std::string(text, text + wcslen(text)), design.hint);
  }
  CHECK_EQ(SendMessageA(form.ToolTips, TTM_GETTOOLCOUNT, 0, 0), hints);
  CHECK_EQ(SendMessageA(form.ToolTips, TTM_GETDELAYTIME, TTDT_AUTOPOP, 0), MainDesign::HintDuration);
}

TEST_CASE(BanksRedrawsTheTreeOnlyWhenTheListingChanged) {
  TestForm test;
  TMainForm& form = test.Open();
  CHECK(test.messages.shown.empty());
  CHECK_EQ(TreeText(form.AweTree), DemoTree);
  CHECK_EQ(SendMessageA(form.PreviewText, LB_GETCOUNT, 0, 0), 0);

  // Unchanged: the tree keeps its nodes and their state, the preview stays.
  Click(form, form.btnPreview);
  CHECK_EQ(SendMessageA(form.PreviewText, LB_GETCOUNT, 0, 0), 1);
  const HTREEITEM root = TreeView_GetRoot(form.AweTree);
  TreeView_Expand(form.AweTree, root, TVE_COLLAPSE);
  Click(form, form.btnBanks);
  CHECK_EQ(test.machine.detections, 2);
  CHECK_EQ(TreeView_GetRoot(form.AweTree), root);
  CHECK(!(TreeView_GetItemState(form.AweTree, root, TVIS_EXPANDED) & TVIS_EXPANDED));
  CHECK_EQ(SendMessageA(form.PreviewText, LB_GETCOUNT, 0, 0), 1);
  CHECK_EQ(GetFocus(), form.btnBanks);

  // Changed: redrawn fully expanded, and the old preview let go.
  test.machine.cards[1].banks.push_back({7, "D:\\sf2\\more.sf2"});
  Click(form, form.btnBanks);
  CHECK_EQ(TreeText(form.AweTree), std::string(DemoTree) + "  007 - D:\\sf2\\more.sf2\n");
  CHECK_EQ(SendMessageA(form.PreviewText, LB_GETCOUNT, 0, 0), 0);

  // No card any more: no box, the tree says what was looked for.
  test.machine.cards.clear();
  Click(form, form.btnBanks);
  CHECK(test.messages.shown.empty());
  CHECK_EQ(TreeText(form.AweTree), NothingFoundText);
}

// When the preview is built again is the presenter's to decide; the window
// gives it the mode its buttons show and shows the lines.
TEST_CASE(TheModeButtonsChooseWhatPreviewShows) {
  TestForm test;
  test.machine.build = [](NoteNameMode mode) { return "; mode " + std::to_string(static_cast<int>(mode)) + "\n[A]\r\n\r\n\r\n"; };
  TMainForm& form = test.Open();
  Click(form, form.btnPreview);
  CHECK(!Shown(form.AweTree));
  CHECK(Shown(form.PreviewText));
  // One trailing empty line goes; the one before it stays.
  CHECK(ListLines(form.PreviewText) == (std::vector<std::string>{"; mode 0", "[A]", ""}));

  Click(form, form.rbAuto);
  CHECK_EQ(SendMessageA(form.rbDrums, BM_GETCHECK, 0, 0), BST_UNCHECKED);
  CHECK_EQ(ListLines(form.PreviewText).at(0), "; mode 0");  // the radio buttons alone change nothing
  Click(form, form.btnPreview);
  CHECK_EQ(ListLines(form.PreviewText).at(0), "; mode 1");
  Click(form, form.rbMultilayered);
  Click(form, form.btnPreview);
  CHECK_EQ(ListLines(form.PreviewText).at(0), "; mode 2");
  Click(form, form.rbDrums);
  Click(form, form.btnPreview);
  CHECK_EQ(ListLines(form.PreviewText).at(0), "; mode 0");
  CHECK(form.ChosenMode() == NoteNameMode::DrumBanks);
}

// A list box as Windows 95, 98 and ME have it: 32,767 items at most, and
// LB_ERRSPACE for one more.
WNDPROC listProc = nullptr;
LRESULT CALLBACK NinetyFiveList(HWND list, UINT message, WPARAM w, LPARAM l) {
  if ((message == LB_ADDSTRING || message == LB_INSERTSTRING) && CallWindowProcA(listProc, list, LB_GETCOUNT, 0, 0) >= 32767)
    return LB_ERRSPACE;
  return CallWindowProcA(listProc, list, message, w, l);
}

TEST_CASE(APreviewLongerThanTheListBoxHoldsSaysSo) {
  TestForm test;
  std::string text;
  for (int i = 0; i < 40000; ++i) text += "line " + std::to_string(i) + "\r\n";
  test.machine.build = [&](NoteNameMode) { return text; };
  TMainForm& form = test.Open();
  listProc = reinterpret_cast<WNDPROC>(
      SetWindowLongPtrA(form.PreviewText, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&NinetyFiveList)));
  Click(form, form.btnPreview);
  const std::vector<std::string> lines = ListLines(form.PreviewText);
  CHECK_EQ(lines.size(), 32767u);
  CHECK_EQ(lines.at(32765), "line 32765");
  CHECK_EQ(lines.back(), "(The preview shows the first 32766 of 40000 lines: this Windows lists no more. "
                         "Save and Copy all write every line.)");
  CHECK_EQ(form.Commands().Lines().Count(), 40000);
  SetWindowLongPtrA(form.PreviewText, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(listProc));
}

TEST_CASE(FailuresReachTheDefaultHandlerAndTheWindowGoesOn) {
  TestForm test;
  test.machine.detectionFails = true;
  TMainForm& form = test.Open();
  CHECK_EQ(test.messages.shown.size(), 1u);
  CHECK(test.messages.shown.at(0).kind == BoxKind::Exception);
  CHECK_EQ(test.messages.shown.at(0).text, "Detection failed");
  CHECK_EQ(TreeText(form.AweTree), StartingTreeText);

  test.machine.detectionFails = false;
  test.machine.build = [](NoteNameMode) -> std::string { throw std::runtime_error("Bad bank"); };
  Click(form, form.btnBanks);
  const HCURSOR before = GetCursor();
  Click(form, form.btnPreview);
  CHECK_EQ(test.messages.shown.back().text, "Bad bank");
  CHECK_EQ(SendMessageA(form.PreviewText, LB_GETCOUNT, 0, 0), 0);
  CHECK_EQ(GetCursor(), before);  // the hourglass is gone
}

TEST_CASE(SaveOpensTheDialogInCakewalksFolderAndWritesTheLines) {
  TestForm test;
  test.machine.build = [](NoteNameMode) { return std::string("; head\n[A]\r\n0=Piano\r\n\r\n"); };
  test.machine.cakewalkCommand = "\"C:\\Program Files\\Cakewalk\\wkpro.exe\" /dde %1";
  const std::string path = TempFolder() + "bankscriber-save-test.ins";
  test.dialog.nextFileNames = {path};
  TMainForm& form = test.Open();
  Click(form, form.btnSave);
  CHECK_EQ(test.dialog.opened.size(), 1u);
  CHECK_EQ(test.dialog.opened.at(0).initialFolder, "\"C:\\Program Files\\Cakewalk\\");
  CHECK_EQ(test.dialog.opened.at(0).fileName, "Bankdump.ins");
  CHECK_EQ(Slurp(path), "; head\r\n[A]\r\n0=Piano\r\n");
  CHECK_EQ(form.SaveDialog().fileName, path);
  CHECK_EQ(GetFocus(), form.btnSave);
  CHECK(Shown(form.PreviewText));

  // A file that cannot be made: the warning with the full name and the
  // system's reason.
  const std::string missing = TempFolder() + "no such folder\\x.ins";
  test.dialog.nextFileNames = {missing};
  Click(form, form.btnSave);
  CHECK_EQ(test.messages.shown.size(), 1u);
  const std::string warning = "Can't save file " + missing + "\nCheck if the disk is full or write-protected\n";
  CHECK(test.messages.shown.at(0).text.starts_with(warning));
  CHECK(test.messages.shown.at(0).text.size() > warning.size());
  std::remove(path.c_str());

  // Without the key the dialog opens in the user's documents, not the
  // program's folder.
  TestForm bare;
  bare.Open();
  Click(*bare.form, bare.form->btnSave);
  CHECK_EQ(bare.dialog.opened.at(0).initialFolder, "C:\\My Documents\\");
}

// Each type chosen in the dialog writes its own format from the document of
// the Preview shown; the list stays the .ins lines and nothing is built again.
TEST_CASE(SaveWritesTheTypeChosenFromThePreviewsDocument) {
  const std::string timGM = "Z:\\usr\\share\\sounds\\sf2\\TimGM6mb.sf2";
  TestForm test({{"SB AWE32 MIDI Synth [620]", {{0, timGM}}}});
  int builds = 0;
  test.machine.build = [&](NoteNameMode mode) {
    ++builds;
    ScriptedMessages quiet;
    return BuildDocument(CardInventory(test.machine.cards), quiet, mode);
  };
  const std::string stem = TempFolder() + "bankscriber-save-types";
  test.dialog.nextFileNames = {SaveChoice(stem + ".midnam", SaveType::Midnam),
                               SaveChoice(stem + ".reabank", SaveType::Reaper), SaveChoice(stem + ".ins")};
  TMainForm& form = test.Open();
  for (int i = 0; i < 3; ++i) Click(form, form.btnSave);

  CHECK(test.messages.shown.empty());
  CHECK_EQ(builds, 1);
  ScriptedMessages quiet;
  const InstrumentDocument document = *DocumentBuilder(test.machine.cards, quiet).BuildDocument(form.Commands().LastMode());
  CHECK_EQ(Slurp(stem + ".midnam"), MidnamText(document));
  const std::vector<NamedText> reaper = ReaperFiles(document, stem + ".reabank");
  CHECK(reaper.size() > 1);
  CHECK_EQ(Slurp(stem + ".reabank"), reaper.front().text);
  for (std::size_t i = 1; i < reaper.size(); ++i) {
    CHECK_EQ(Slurp(TempFolder() + reaper[i].fileName), reaper[i].text);
    std::remove((TempFolder() + reaper[i].fileName).c_str());
  }
  CHECK_EQ(Slurp(stem + ".ins"), std::string(form.Commands().Lines().Text()));
  CHECK_EQ(static_cast<int>(SendMessageA(form.PreviewText, LB_GETCOUNT, 0, 0)), form.Commands().Lines().Count());
  // The caption says where the last save went.
  CHECK_EQ(TextOf(form.Handle()), std::string(MainCaption) + " - saved " + stem + ".ins");
  for (const char* extension : {".midnam", ".reabank", ".ins"}) std::remove((stem + extension).c_str());
}

TEST_CASE(SaveWithoutCardSavesNothingAndOpensNoDialog) {
  TestForm test(NoCards);
  TMainForm& form = test.Open();
  Click(form, form.btnSave);
  CHECK(test.dialog.opened.empty());
  CHECK(Shown(form.PreviewText));
  CHECK(test.messages.shown.empty());
}
