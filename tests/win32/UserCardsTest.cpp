// The user's own cards in the window: bank files added by a drop and by the
// tree's menu, numbered, renamed, moved and removed through the menu and the
// keys, kept in the cards file, and a malformed file left as it was.

#include <cstdio>
#include <fstream>

#include "Check.h"
#include "Fakes.h"
#include "tests/support/ScriptedCardDialogs.h"
#include "tests/support/Slurp.h"
#include "platform/windows/SystemText.h"
#include "win32/OlderWindows.h"

#include <shlobj.h>  // DROPFILES, after the Windows headers

namespace {

const char* const Header =
    "; Bankscriber's own cards: [card name], then N=path for each bank file at bank number N\r\n\r\n";

// A folder of its own under the temporary folder, and the cards file in it.
std::string NewCardsFile(const char* name) {
  char temp[MAX_PATH];
  GetTempPathA(sizeof temp, temp);
  const std::string folder = std::string(temp) + "bankscriber-cards-" + name;
  const std::string file = folder + "\\cards.ini";
  std::remove(file.c_str());
  RemoveDirectoryA(folder.c_str());
  return file;
}

// A window over a cards file, its dialogs scripted.
struct CardsWindow : TestForm {
  ScriptedCardDialogs dialogs;

  explicit CardsWindow(std::vector<TCardEntry> cards = DemoCards) : TestForm(std::move(cards)) {}
  TMainForm& Open(const std::string& cardsFile) {
    TMainForm& opened = TestForm::Open(cardsFile);
    opened.CardsView->SetDialogs(dialogs);
    return opened;
  }
  HWND Tree() const { return form->AweTree; }
  HTREEITEM Node(int card, int bank = -1) const {
    HTREEITEM item = TreeView_GetRoot(Tree());
    for (int i = 0; i < card && item; ++i) item = TreeView_GetNextSibling(Tree(), item);
    if (bank < 0 || !item) return item;
    item = TreeView_GetChild(Tree(), item);
    for (int i = 0; i < bank && item; ++i) item = TreeView_GetNextSibling(Tree(), item);
    return item;
  }
  std::string NodeText(HTREEITEM item) const {
    char text[512] = {};
    TVITEMA node = {};
    node.mask = TVIF_TEXT;
    node.hItem = item;
    node.pszText = text;
    node.cchTextMax = sizeof text;
    TreeView_GetItem(Tree(), &node);
    return text;
  }
  // The node current, then a menu item chosen, as the menu sends it.
  void Choose(HTREEITEM node, int item) {
    TreeView_SelectItem(Tree(), node);
    SendMessageA(form->Handle(), WM_COMMAND, MAKEWPARAM(item, 0), 0);
    Pump(*form);
  }
  // A key on the tree's node, with the modifiers held.
  void Key(HTREEITEM node, WPARAM key, std::vector<int> held = {}) {
    SetFocus(Tree());
    TreeView_SelectItem(Tree(), node);
    PressKey(*form, key, std::move(held));
  }
  // Files dropped at a point of the window's client area, as the shell drops them.
  void Drop(POINT at, const std::vector<std::string>& files) {
    std::string names;
    for (const std::string& file : files) names += file + '\0';
    names += '\0';
    HGLOBAL memory = GlobalAlloc(GHND, sizeof(DROPFILES) + names.size());
    auto* drop = static_cast<DROPFILES*>(GlobalLock(memory));
    drop->pFiles = sizeof(DROPFILES);
    drop->pt = at;
    memcpy(reinterpret_cast<char*>(drop) + sizeof(DROPFILES), names.data(), names.size());
    GlobalUnlock(memory);
    PostMessageA(form->Handle(), WM_DROPFILES, reinterpret_cast<WPARAM>(memory), 0);
    Pump(*form);
  }
  // The same with the names in UTF-16, as the shell of NT drops them.
  void DropWide(POINT at, const std::vector<std::string>& files) {
    std::wstring names;
    for (const std::string& file : files) names += WideText(file) + L'\0';
    names += L'\0';
    HGLOBAL memory = GlobalAlloc(GHND, sizeof(DROPFILES) + names.size() * sizeof(wchar_t));
    auto* drop = static_cast<DROPFILES*>(GlobalLock(memory));
    drop->pFiles = sizeof(DROPFILES);
    drop->pt = at;
    drop->fWide = TRUE;
    memcpy(reinterpret_cast<char*>(drop) + sizeof(DROPFILES), names.data(), names.size() * sizeof(wchar_t));
    GlobalUnlock(memory);
    PostMessageA(form->Handle(), WM_DROPFILES, reinterpret_cast<WPARAM>(memory), 0);
    Pump(*form);
  }
  void DropOn(HTREEITEM node, const std::vector<std::string>& files) {
    RECT rect = {};
    TreeView_GetItemRect(Tree(), node, &rect, TRUE);
    POINT at = {(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
    MapWindowPoints(Tree(), form->Handle(), &at, 1);
    Drop(at, files);
  }
  // The tool tip the tree asks the window for.
  std::string TipOf(HTREEITEM node) const {
    char text[1024] = {};
    NMTVGETINFOTIPA tip = {};
    tip.hdr.hwndFrom = Tree();
    tip.hdr.idFrom = idTree;
    tip.hdr.code = TVN_GETINFOTIPA;
    tip.pszText = text;
    tip.cchTextMax = sizeof text;
    tip.hItem = node;
    SendMessageA(form->Handle(), WM_NOTIFY, idTree, reinterpret_cast<LPARAM>(&tip));
    return text;
  }
  UINT Mark(HTREEITEM node) const { return TreeView_GetItemState(Tree(), node, TVIS_STATEIMAGEMASK) >> 12; }
};

// The states of the tree menu's items while the menu is open on the current
// node: a timer reads them and closes the menu.
struct MenuSeen {
  std::vector<UINT> states;
  std::string removeText;
};
MenuSeen menuSeen;
HMENU openMenu = nullptr;

void CALLBACK ReadOpenMenu(HWND, UINT, UINT_PTR timer, DWORD) {
  KillTimer(nullptr, timer);
  for (const int id : {int{idAddBankFilesItem}, int{idNewCardItem}, int{idRenameCardItem}, int{idBankNumberItem},
                       int{idMoveUpItem}, int{idMoveDownItem}, int{idRemoveItem}, int{idCopyTextItem}})
    menuSeen.states.push_back(GetMenuState(openMenu, id, MF_BYCOMMAND) & MF_GRAYED);
  char text[64] = {};
  GetMenuStringA(openMenu, idRemoveItem, text, sizeof text, MF_BYCOMMAND);
  menuSeen.removeText = text;
  EndMenu();
}

MenuSeen OpenTreeMenu(CardsWindow& window, HTREEITEM node) {
  menuSeen = {};
  openMenu = window.form->CardsView->TreeMenu;
  TreeView_SelectItem(window.Tree(), node);
  SetTimer(nullptr, 0, 10, ReadOpenMenu);
  // From the keyboard: the menu opens at the tree's corner.
  SendMessageA(window.form->Handle(), WM_CONTEXTMENU, reinterpret_cast<WPARAM>(window.Tree()), -1);
  Pump(*window.form);
  return menuSeen;
}

const UINT On = 0, Off = MF_GRAYED;

// The last question asked, or the text of the last box shown; empty when none
// was, so that a window without its controls fails its checks and goes on.
std::string LastAsked(const ScriptedCardDialogs& dialogs) { return dialogs.asked.empty() ? "" : dialogs.asked.back(); }
std::string LastShown(const ScriptedMessages& messages) {
  return messages.shown.empty() ? "" : messages.shown.back().text;
}

}  // namespace

TEST_CASE(DroppedAndChosenFilesTakeTheNextFreeNumbers) {
  const std::string file = NewCardsFile("drop");
  CardsWindow window;
  TMainForm& form = window.Open(file);
  Click(form, form.btnPreview);
  CHECK_EQ(window.machine.builds, 1);

  // Files that are no bank files are not taken; a drop shows the banks.
  window.Drop({5, 5}, {"C:\\notes.txt"});
  CHECK(Shown(form.PreviewText));
  window.Drop({5, 5}, {"C:\\sf2\\Fluid.sf2", "C:\\notes.txt", "C:\\sf2\\Kit.SBK"});
  CHECK(Shown(form.AweTree));
  CHECK_EQ(TreeText(form.AweTree), std::string("+SB AWE64 Gold [660]\n  000 - C:\\sf2\\synthgm.sf2\n"
                                               "  001 - C:\\sf2\\pads.sf2\n+SB AWE32 MIDI Synth [620]\n"
                                               "  1000 - D:\\sf2\\big drums.sf2\n+My SoundFonts\n"
                                               "  000 - C:\\sf2\\Fluid.sf2\n  001 - C:\\sf2\\Kit.SBK\n"));
  // Only the user's card is marked and has a tip.
  CHECK_EQ(window.Mark(window.Node(2)), UserCardMark);
  CHECK_EQ(window.Mark(window.Node(0)), 0u);
  CHECK(window.TipOf(window.Node(2)).starts_with("Your own card, kept in " + file + "\n"));
  CHECK_EQ(window.TipOf(window.Node(0)), "");
  CHECK_EQ(window.TipOf(window.Node(2, 0)), "");
  // The preview is built anew for the changed inventory.
  CHECK_EQ(SendMessageA(form.PreviewText, LB_GETCOUNT, 0, 0), 0);
  Click(form, form.btnPreview);
  CHECK_EQ(window.machine.builds, 2);

  // By the menu, on the user's bank: to its card, at the next free number.
  window.dialogs.files.push_back({"C:\\sf2\\TimGM.sf2"});
  window.Choose(window.Node(2, 0), idAddBankFilesItem);
  CHECK_EQ(window.NodeText(window.Node(2, 2)), "002 - C:\\sf2\\TimGM.sf2");
  CHECK_EQ(TreeView_GetSelection(window.Tree()), window.Node(2, 2));

  // A second card by the menu; a drop on it adds there, on a detected card
  // to the last user card.
  window.dialogs.texts.push_back("Drums");
  window.Choose(window.Node(0), idNewCardItem);
  CHECK_EQ(LastAsked(window.dialogs), "New card: My SoundFonts");
  window.DropOn(window.Node(2), {"C:\\sf2\\808.sf2"});
  window.DropOn(window.Node(0, 1), {"C:\\sf2\\909.sf3"});
  CHECK_EQ(window.NodeText(window.Node(2, 3)), "003 - C:\\sf2\\808.sf2");
  CHECK_EQ(window.NodeText(window.Node(3, 0)), "000 - C:\\sf2\\909.sf3");
  CHECK(window.messages.shown.empty());
  CHECK_EQ(Slurp(file), std::string(Header) +
                               "[My SoundFonts]\r\n0=C:\\sf2\\Fluid.sf2\r\n1=C:\\sf2\\Kit.SBK\r\n"
                               "2=C:\\sf2\\TimGM.sf2\r\n"
                               "3=C:\\sf2\\808.sf2\r\n\r\n[Drums]\r\n0=C:\\sf2\\909.sf3\r\n");
}

TEST_CASE(RenamingRenumberingMovingAndRemovingByKeysAndMenu) {
  const std::string file = NewCardsFile("edit");
  CreateDirectoryA(file.substr(0, file.rfind('\\')).c_str(), nullptr);
  std::ofstream(file, std::ios::binary) << "[Mine]\r\n0=C:\\a.sf2\r\n1=C:\\b.sf2\r\n[Other]\r\n5=C:\\c.sf2\r\n";
  CardsWindow window({DemoCards[1]});
  TMainForm& form = window.Open(file);
  const std::string before = TreeText(form.AweTree);

  // The detected card cannot be changed: its items are off, its keys do nothing.
  CHECK(OpenTreeMenu(window, window.Node(0)).states == (std::vector<UINT>{On, On, Off, Off, Off, Off, Off, On}));
  window.Key(window.Node(0), VK_DELETE);
  window.Key(window.Node(0, 0), VK_F2);
  window.Key(window.Node(0), VK_DOWN, {VK_CONTROL});
  CHECK_EQ(TreeText(form.AweTree), before);
  CHECK(window.dialogs.asked.empty());
  // On the user's card and its bank the menu offers what fits.
  const MenuSeen onCard = OpenTreeMenu(window, window.Node(1));
  CHECK(onCard.states == (std::vector<UINT>{On, On, On, Off, On, On, On, On}));
  CHECK_EQ(onCard.removeText, "&Remove card...\tDel");
  const MenuSeen onBank = OpenTreeMenu(window, window.Node(1, 0));
  CHECK(onBank.states == (std::vector<UINT>{On, On, Off, On, On, On, On, On}));
  CHECK_EQ(onBank.removeText, "&Remove bank file\tDel");

  window.dialogs.texts = {"My [own] SoundFonts", "-1", "12\fx"};
  window.Key(window.Node(1), VK_F2);
  window.Key(window.Node(1, 1), VK_F2);
  CHECK(window.dialogs.asked == (std::vector<std::string>{"Rename card: Mine", "Bank number: 1"}));
  window.Key(window.Node(1, 1), VK_F2);
  CHECK_EQ(LastShown(window.messages),
           "Bad bank number '12\\fx': expected a whole number from -2147483648 to 2147483647");
  window.Key(window.Node(1, 1), VK_UP, {VK_CONTROL});
  CHECK_EQ(TreeView_GetSelection(window.Tree()), window.Node(1, 0));
  window.Key(window.Node(2), VK_UP, {VK_CONTROL});
  window.Key(window.Node(1), VK_UP, {VK_CONTROL});  // the detected card stays first
  CHECK_EQ(TreeText(form.AweTree), std::string("+SB AWE32 MIDI Synth [620]\n  1000 - D:\\sf2\\big drums.sf2\n"
                                               "+Other\n  005 - C:\\c.sf2\n+My [own] SoundFonts\n"
                                               "  4294967295 - C:\\b.sf2\n  000 - C:\\a.sf2\n"));

  // A bank goes at once; a card with banks only when the user says so.
  window.Key(window.Node(2, 0), VK_DELETE);
  window.dialogs.answers = {false, true};
  window.Key(window.Node(1), VK_DELETE);
  CHECK_EQ(LastAsked(window.dialogs),
           "Remove the card \"Other\" and its 1 bank file from your cards?\nThe bank files themselves stay on disk.");
  CHECK_EQ(window.Node(3), nullptr);
  window.Choose(window.Node(1), idRemoveItem);
  CHECK_EQ(TreeText(form.AweTree), std::string("+SB AWE32 MIDI Synth [620]\n  1000 - D:\\sf2\\big drums.sf2\n"
                                               "+My [own] SoundFonts\n  000 - C:\\a.sf2\n"));
  CHECK_EQ(Slurp(file), std::string(Header) + "[My [own] SoundFonts]\r\n0=C:\\a.sf2\r\n");
  CHECK_EQ(window.messages.shown.size(), 1u);
}

TEST_CASE(AnEmptyTreeTellsHowToAddBankFiles) {
  const std::string file = NewCardsFile("empty");
  CardsWindow window(NoCards);
  TMainForm& form = window.Open(file);
  CHECK(window.messages.shown.empty());
  const std::string hint = "No card? Drop .sf2, .sbk or .sf3 files here,\nor right-click here: Add bank files...\n";
  CHECK(TreeText(form.AweTree).ends_with("tr808.sf2\n\n" + hint));
  // The menu on the hint adds and copies, and changes nothing.
  CHECK(OpenTreeMenu(window, window.Node(6)).states == (std::vector<UINT>{On, On, Off, Off, Off, Off, Off, On}));

  window.dialogs.files.push_back({"C:\\sf2\\TimGM.sf2"});
  window.Choose(window.Node(6), idAddBankFilesItem);
  CHECK_EQ(TreeText(form.AweTree), "+My SoundFonts\n  000 - C:\\sf2\\TimGM.sf2\n");
  window.dialogs.answers.push_back(true);
  window.Key(window.Node(0), VK_DELETE);
  CHECK_EQ(TreeText(form.AweTree), hint);
  // The Banks command says again what it looked for, without a box.
  Click(form, form.btnBanks);
  CHECK(window.messages.shown.empty());
  CHECK(TreeText(form.AweTree).starts_with("Nothing that plays SoundFonts was found. Looked for:\n"));
  CHECK(TreeText(form.AweTree).ends_with("tr808.sf2\n\n" + hint));
}

TEST_CASE(DropsAndKeysInsideABuildLeaveItsCardsAlone) {
  const std::string file = NewCardsFile("building");
  CardsWindow window;
  TMainForm& form = window.Open(file);
  window.Drop({5, 5}, {"C:\\sf2\\Fluid.sf2"});
  const std::string tree = TreeText(form.AweTree);
  bool kept = false;
  window.machine.build = [&](NoteNameMode) {
    // As the build's progress hands the window its queued messages.
    const CardInventory* cards = form.Commands().Cards();
    window.Drop({5, 5}, {"C:\\sf2\\TimGM.sf2"});
    window.dialogs.answers.push_back(true);
    TreeView_SelectItem(window.Tree(), window.Node(2));
    SendMessageA(form.Handle(), WM_COMMAND, MAKEWPARAM(idRemoveItem, 0), 0);
    window.dialogs.texts.push_back("New");
    SendMessageA(form.Handle(), WM_COMMAND, MAKEWPARAM(idNewCardItem, 0), 0);
    kept = form.Commands().Cards() == cards && form.Commands().Building();
    return std::string("built\r\n");
  };
  Click(form, form.btnPreview);
  CHECK(kept);
  CHECK_EQ(window.messages.shown.size(), size_t(3));
  for (const auto& box : window.messages.shown) CHECK_EQ(box.text, std::string(BuildingMessage));
  Click(form, form.btnBanks);
  CHECK_EQ(TreeText(form.AweTree), tree);
}

TEST_CASE(AFailedDetectionStillShowsTheUsersCards) {
  const std::string file = NewCardsFile("detection-fails");
  CreateDirectoryA(file.substr(0, file.rfind('\\')).c_str(), nullptr);
  std::ofstream(file) << "[Mine]\n0=C:\\sf2\\Fluid.sf2\n";
  CardsWindow window;
  window.machine.detectionFails = true;
  TMainForm& form = window.Open(file);
  CHECK_EQ(window.messages.shown.size(), 1u);
  CHECK_EQ(LastShown(window.messages), "Detection failed");
  CHECK_EQ(TreeText(form.AweTree), std::string("+Mine\n  000 - C:\\sf2\\Fluid.sf2\n"));
  Click(form, form.btnPreview);
  CHECK_EQ(window.machine.builds, 1);
}

TEST_CASE(SaveNeverReplacesTheCardsFile) {
  const std::string file = NewCardsFile("save-over");
  CardsWindow window;
  TMainForm& form = window.Open(file);
  window.Drop({5, 5}, {"C:\\sf2\\Fluid.sf2"});
  const std::string cards = Slurp(file);
  window.dialog.nextFileNames.push_back(file);
  Click(form, form.btnSave);
  CHECK_EQ(LastShown(window.messages),
           "Can't save file " + file + "\nIt is the cards file " + file + ", which the text is built from");
  CHECK_EQ(Slurp(file), cards);
}

TEST_CASE(AMalformedFileIsShownAndLeftAsItWas) {
  const std::string file = NewCardsFile("malformed");
  CreateDirectoryA(file.substr(0, file.rfind('\\')).c_str(), nullptr);
  const std::string malformed = "; mine\r\n[Mine]\r\n0=C:\\a.sf2\r\n1 C:\\b.sf2\r\n";
  std::ofstream(file, std::ios::binary) << malformed;
  CardsWindow window;
  TMainForm& form = window.Open(file);
  CHECK_EQ(window.messages.shown.size(), 1u);
  CHECK(window.messages.shown.at(0).kind == BoxKind::Error);
  CHECK_EQ(window.messages.shown.at(0).text,
           file + ", line 4: expected [card name], N=path or a ; comment\n"
                  "Your own cards are left out, and the file is not changed until it is corrected.");
  CHECK_EQ(TreeText(form.AweTree), std::string(DemoTree));

  window.Drop({5, 5}, {"C:\\sf2\\TimGM.sf2"});
  window.dialogs.texts.push_back("New");
  window.Choose(window.Node(0), idNewCardItem);
  CHECK_EQ(window.messages.shown.size(), 3u);
  CHECK(LastShown(window.messages).ends_with("\nCorrect the file, then press Banks, to change your own cards."));
  CHECK_EQ(TreeText(form.AweTree), std::string(DemoTree));
  CHECK_EQ(Slurp(file), malformed);
}

// As in the Qt tree: a software synthesizer's card is marked from the start,
// and a card whose files define one bank twice once a build has shown it;
// the tool tips say why.
TEST_CASE(SynthesizerCardsAndCollidingBanksAreMarkedInTheTree) {
  const std::string sf2 = "Z:\\usr\\share\\sounds\\sf2\\";
  CardsWindow window({{"AWE64 Gold", {{1, sf2 + "FluidR3_GM.sf2"}, {10, sf2 + "Red_Zeppelin_4_LV2.sf2"}}},
                      {"FluidSynth", {{0, sf2 + "TimGM6mb.sf2"}}}});
  MainServices services = window.machine.Services();
  services.makeInventory = [&window](Prompt&) {
    return std::make_unique<CardInventory>(
        std::vector<Card>{{window.machine.cards[0]},
                          {window.machine.cards[1],
                           SynthPlay{},
                           {"C:\\users\\me\\fluidsynth.cfg", {"C:\\users\\me\\fluidsynth.cfg"}}}},
        std::vector<std::string>{});
  };
  TMainForm& form = window.TestForm::Open(std::move(services));
  CHECK_EQ(window.Mark(window.Node(0)), 0u);
  CHECK_EQ(window.Mark(window.Node(1)), SynthCardMark);
  CHECK(window.TipOf(window.Node(1)).starts_with(SynthCardTip("C:\\users\\me\\fluidsynth.cfg")));

  Click(form, form.btnPreview);
  Click(form, form.btnBanks);
  CHECK_EQ(window.Mark(window.Node(0)), CollisionMark);
  CHECK(window.TipOf(window.Node(0)).starts_with("Warning: AWE64 Gold, bank 010 comes from " + sf2 + "FluidR3_GM.sf2"));
  CHECK_EQ(window.Mark(window.Node(1)), SynthCardMark);
  CHECK(window.messages.shown.empty());
}

// Files dropped with names in any language reach the cards file in UTF-8:
// through the wide call, and on 9x (its stub) in the code page.
TEST_CASE(DroppedNamesInAnyLanguageReachTheCardsFileInUtf8) {
  const std::string file = NewCardsFile("drop-any-language");
  const std::string world = "C:\\\u0417\u0432\u0443\u043a\\\u97f3\u8272.sf2";
  const std::string western = "C:\\Gr\u00f6\u00dfe\\\u00c9t\u00e9.sf2";
  {
    CardsWindow window;
    window.Open(file);
    window.DropWide({5, 5}, {world});
  }
  CHECK(Slurp(file).find("0=" + world + "\r\n") != std::string::npos);
  WindowCalls().dragQueryFile = nullptr;
  {
    CardsWindow window;
    window.Open(file);
    window.DropWide({5, 5}, {western});
  }
  WindowCalls() = WideWindowCalls();
  CHECK(Slurp(file).find("1=" + western + "\r\n") != std::string::npos);
}
