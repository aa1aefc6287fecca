// Save writes the type chosen in the dialog: the shown .ins text, a MIDI Name
// Document, a REAPER bank file with its note-name files beside it, or MusE's
// instrument definitions, all from the document of the last build, under the
// same rules as the .ins.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "commands/SaveCommand.h"
#include "commands/SaveMemory.h"
#include "ins/DocumentBuilder.h"
#include "ins/MidnamText.h"
#include "ins/MuseText.h"
#include "tests/support/FolderTest.h"
#include "tests/support/ScriptedPrompt.h"
#include "tests/support/ScriptedWindowServices.h"
#include "tests/support/Slurp.h"

namespace fs = std::filesystem;

namespace {

const std::string TimGM = "/usr/share/sounds/sf2/TimGM6mb.sf2";

// A window's commands after Preview of TimGM6mb in the drum-bank mode, and a
// fresh folder to save into.
struct SavingCommands : FolderTest {
  void SetUp() override {
    if (!fs::exists(TimGM)) GTEST_SKIP() << "needs timgm6mb-soundfont";
    FolderTest::SetUp();
    machine.cards = {{"SB AWE32 MIDI Synth [620]", {{0, TimGM}}}};
    commands.Replace(std::make_unique<CardInventory>(machine.cards));
    ASSERT_EQ(commands.Rebuild(NoteNameMode::DrumBanks, BuildDocument, prompt), BuildOutcome::Shown);
    shown = std::string(commands.Lines().Text());
  }
  void Save(const fs::path& path, SaveType type) {
    dialog.nextFileNames.push_back(SaveChoice(path.string(), type));
    const SaveContent content{*commands.SaveText(), commands.SaveDocument()};
    SaveThroughDialog(content, *commands.Cards(), state, machine.Services(), dialog, messages);
  }
  // The document as a build of its own gives it.
  InstrumentDocument Built() {
    ScriptedPrompt quiet;
    return *DocumentBuilder(machine.cards, quiet).BuildDocument(NoteNameMode::DrumBanks);
  }

  FakeMachine machine;
  TMainCommands commands;
  ScriptedPrompt prompt;
  std::string shown;
  TSaveDialogState state;
  ScriptedSaveDialog dialog;
  ScriptedMessages messages;
};

}  // namespace

// A known extension typed wins over the type selected; the selected type
// saves every other name, "All Files" the .ins type.
TEST(SaveTypes, TheNamesExtensionWinsOverTheFilterPair) {
  const struct {
    int index;
    std::string name;
    SaveType type;
  } cases[] = {
      {1, "a.midnam", SaveType::Midnam},  {2, "a.ins", SaveType::Ins},          {3, "a", SaveType::Reaper},
      {3, "a.INS", SaveType::Ins},        {2, "a.txt", SaveType::Midnam},       {3, "x.ins/a", SaveType::Reaper},
      {4, "a", SaveType::Muse},           {4, "a.ins", SaveType::Ins},          {2, "a.Idf", SaveType::Muse},
      {5, "a.MIDNAM", SaveType::Midnam}, {5, "a.reabank", SaveType::Reaper}, {5, "a.idf", SaveType::Muse},
      {5, "a.txt", SaveType::Ins},       {5, "a", SaveType::Ins},            {0, "a.reabank", SaveType::Reaper},
      {1, "C:\\x.midnam\\a", SaveType::Ins},
  };
  for (const auto& c : cases) EXPECT_EQ(SaveTypeOfFilter(c.index, c.name), c.type) << c.index << " " << c.name;
  for (const SaveType type : {SaveType::Ins, SaveType::Midnam, SaveType::Reaper, SaveType::Muse})
    EXPECT_EQ(SaveTypeOfFilter(SaveFilterIndex(type), ""), type);
  EXPECT_STREQ(SaveTypeExtension(SaveType::Midnam), "midnam");
  EXPECT_STREQ(SaveTypeExtension(SaveType::Reaper), "reabank");
  EXPECT_STREQ(SaveTypeExtension(SaveType::Muse), "idf");
}

TEST_F(SavingCommands, EachTypeWritesItsFormatAndThePreviewStaysTheInsText) {
  Save(folder_ / "cards.ins", SaveType::Ins);
  Save(folder_ / "cards.midnam", SaveType::Midnam);
  Save(folder_ / "cards.reabank", SaveType::Reaper);
  Save(folder_ / "cards.idf", SaveType::Muse);

  EXPECT_TRUE(messages.shown.empty());
  EXPECT_EQ(Slurp(folder_ / "cards.ins"), shown);
  EXPECT_EQ(Slurp(folder_ / "cards.midnam"), MidnamText(Built()));
  EXPECT_EQ(Slurp(folder_ / "cards.idf"), MuseText(Built()));
  const std::vector<NamedText> reaper = ReaperFiles(Built(), (folder_ / "cards.reabank").string());
  ASSERT_GT(reaper.size(), 1u) << "the drum kit's note names go beside the bank file";
  EXPECT_EQ(Slurp(folder_ / "cards.reabank"), reaper.front().text);
  for (std::size_t i = 1; i < reaper.size(); ++i) EXPECT_EQ(Slurp(folder_ / reaper[i].fileName), reaper[i].text);
  // Save neither rebuilt nor touched what the window shows and copies.
  EXPECT_EQ(commands.Lines().Text(), shown);
  EXPECT_EQ(commands.CopyText(false), shown);
  // The dialog opens on the type chosen last.
  ASSERT_EQ(dialog.opened.size(), 4u);
  EXPECT_EQ(dialog.opened[2].type, SaveType::Midnam);
  EXPECT_EQ(dialog.opened[3].type, SaveType::Reaper);
  EXPECT_EQ(state.type, SaveType::Muse);
}

TEST_F(SavingCommands, ANoteFileThatWouldReplaceABankFileStopsTheWholeSave) {
  // The bank is a copy in the save's folder, so that the note file can be a
  // hard link to it on one volume (Windows keeps symbolic links from
  // unprivileged programs, and its hard links stay on one drive).
  const std::string copy = (folder_ / "TimGM6mb.sf2").string();
  fs::copy_file(TimGM, copy);
  commands.Replace(std::make_unique<CardInventory>(std::vector<TCardEntry>{{"SB AWE32 MIDI Synth [620]", {{0, copy}}}}));
  ASSERT_EQ(commands.Rebuild(NoteNameMode::DrumBanks, BuildDocument, prompt), BuildOutcome::Shown);
  const fs::path bank = folder_ / "cards.reabank";
  const std::string text(commands.Lines().Text());
  const std::vector<NamedText> files = SaveFiles({text, commands.SaveDocument()}, SaveType::Reaper, bank.string());
  ASSERT_GT(files.size(), 1u);
  fs::create_hard_link(copy, files[1].fileName);

  Save(bank, SaveType::Reaper);
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(messages.shown[0].kind, BoxKind::Error);
  EXPECT_EQ(messages.shown[0].text, "Can't save file " + files[1].fileName + "\nIt is the bank file " + copy +
                                        ", which the text is built from");
  EXPECT_FALSE(fs::exists(bank));
  EXPECT_TRUE(fs::equivalent(files[1].fileName, copy));
  EXPECT_EQ(fs::file_size(copy), 5969788u);
}

TEST_F(SavingCommands, ANoteFileThatCannotBeWrittenIsReportedByItsName) {
  const fs::path bank = folder_ / "cards.reabank";
  const std::vector<NamedText> files = SaveFiles({shown, commands.SaveDocument()}, SaveType::Reaper, bank.string());
  ASSERT_GT(files.size(), 1u);
  fs::create_directory(files[1].fileName);  // a folder where the file should be

  Save(bank, SaveType::Reaper);
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(messages.shown[0].kind, BoxKind::Warning);
  EXPECT_EQ(messages.shown[0].text.rfind("Can't save file " + files[1].fileName + "\n", 0), 0u) << messages.shown[0].text;
}

TEST(SaveTypes, ABuildWithoutADocumentSavesOnlyTheInsText) {
  const fs::path folder = fs::temp_directory_path() / ("bankscriber-save-text-" + std::to_string(::getpid()));
  fs::remove_all(folder);
  fs::create_directories(folder);
  FakeMachine machine;
  TSaveDialogState state;
  ScriptedSaveDialog dialog;
  ScriptedMessages messages;
  const std::string midnam = (folder / "a.midnam").string();
  dialog.nextFileNames = {SaveChoice(midnam, SaveType::Midnam), SaveChoice((folder / "a.ins").string())};
  const SaveContent textOnly{"[A]\r\n", nullptr};
  const CardInventory noCards;
  SaveThroughDialog(textOnly, noCards, state, machine.Services(), dialog, messages);
  SaveThroughDialog(textOnly, noCards, state, machine.Services(), dialog, messages);

  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(messages.shown[0].text, "Can't save file " + midnam + "\n" + NoDocumentReason);
  EXPECT_FALSE(fs::exists(midnam));
  EXPECT_EQ(Slurp(folder / "a.ins"), "[A]\r\n");
  fs::remove_all(folder);
}

namespace {

// The folder and type chosen last are kept beside the cards file for the next
// run; a save says where it went.
TEST_F(SavingCommands, TheNextRunOpensWhereAndAsTheLastSaveWent) {
  // Two cards at bank 0: each gets a bank file of its own beside the shared
  // one, which the caption does not count as note-name files.
  machine.cards.push_back({"Second", {{0, TimGM}}});
  commands.Replace(std::make_unique<CardInventory>(machine.cards));
  ASSERT_EQ(commands.Rebuild(NoteNameMode::DrumBanks, BuildDocument, prompt), BuildOutcome::Shown);
  MainServices services = machine.Services();
  services.saveMemoryFile = SaveMemoryFile((folder_ / "config" / "cards.ini").string());
  const SaveContent content{*commands.SaveText(), commands.SaveDocument()};
  fs::create_directories(folder_ / "music");
  dialog.nextFileNames.push_back(SaveChoice((folder_ / "music" / "gm.reabank").string(), SaveType::Reaper));
  const std::optional<Saved> saved = SaveThroughDialog(content, *commands.Cards(), state, services, dialog, messages);
  ASSERT_TRUE(saved);
  EXPECT_EQ(dialog.opened.at(0).initialFolder, services.documentsFolder);
  EXPECT_EQ(saved->path, (folder_ / "music" / "gm.reabank").string());
  std::size_t noteFiles = 0, bankFiles = 0;
  for (const auto& entry : fs::directory_iterator(folder_ / "music")) {
    noteFiles += entry.path().extension() == ".txt";
    bankFiles += entry.path().extension() == ".reabank";
  }
  EXPECT_GT(noteFiles, 0u);
  EXPECT_EQ(bankFiles, 3u);
  EXPECT_EQ(saved->besideIt, noteFiles) << "the note-name files, not the single cards' bank files";
  EXPECT_EQ(SavedCaption(*saved), std::string(MainCaption) + " - saved " + saved->path + " and " +
                                      std::to_string(saved->besideIt) + " note-name files beside it");
  EXPECT_EQ(Slurp(folder_ / "config" / "save-dialog.ini"),
            "; Bankscriber's save dialog: the folder and the file type chosen last\nfolder=" +
                (folder_ / "music" / "").string() + "\ntype=reaper\n");

  // The next run: a fresh window's dialog state.
  TSaveDialogState next;
  dialog.nextFileNames.push_back(SaveChoice((folder_ / "music" / "gm.ins").string(), SaveType::Ins));
  const std::optional<Saved> again = SaveThroughDialog(content, *commands.Cards(), next, services, dialog, messages);
  EXPECT_EQ(dialog.opened.at(1).initialFolder, (folder_ / "music" / "").string());
  EXPECT_EQ(dialog.opened.at(1).type, SaveType::Reaper);
  ASSERT_TRUE(again);
  EXPECT_EQ(SavedCaption(*again), std::string(MainCaption) + " - saved " + again->path);

  // Cakewalk's folder, when its key names one, still comes first; a
  // cancelled dialog saves nothing and says nothing.
  TSaveDialogState cakewalk;
  machine.cakewalkCommand = "C:\\CAKEWALK\\WPWIN.EXE %1";
  EXPECT_FALSE(SaveThroughDialog(content, *commands.Cards(), cakewalk, services, dialog, messages));
  EXPECT_EQ(dialog.opened.at(2).initialFolder, "C:\\CAKEWALK\\");
  EXPECT_EQ(dialog.opened.at(2).type, SaveType::Ins);
  EXPECT_TRUE(messages.shown.empty());
}

TEST(SaveMemory, KeepsOnlyWhatReadsBack) {
  const struct {
    std::string text;
    std::string folder;
    std::optional<SaveType> type;
  } cases[] = {
      {"folder=/m/\ntype=midnam\n", "/m/", SaveType::Midnam},
      {"folder=C:\\My Music\\\r\ntype=ins\r\n", "C:\\My Music\\", SaveType::Ins},
      {"type=xml\n", "", std::nullopt},
      {"", "", std::nullopt},
  };
  const fs::path file = fs::temp_directory_path() / ("bankscriber-save-memory-" + std::to_string(::getpid()));
  for (const auto& c : cases) {
    std::ofstream(file, std::ios::binary) << c.text;
    const SaveMemory memory = ReadSaveMemory(file.string());
    EXPECT_EQ(memory.folder, c.folder) << c.text;
    EXPECT_EQ(memory.type, c.type) << c.text;
  }
  fs::remove(file);
  EXPECT_EQ(ReadSaveMemory(file.string()).folder, "");
  EXPECT_EQ(SaveMemoryText({"/a\nb/", SaveType::Reaper}).find("folder="), std::string::npos)
      << "a folder that would break its line is not kept";
}

}  // namespace
