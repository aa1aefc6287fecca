/*
 * Checks the rules Save follows around a write: the folder its dialog starts in, the wording of a
 * failed save, and the refusal to write over a file the text is built from. The first two turn
 * strings into strings. The last runs on real files: the banks of a card list become input files,
 * the target is looked up among them, and a match is worded into the reason shown.
 */
#include "commands/SaveRules.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "cards/CardInventory.h"

namespace fs = std::filesystem;

TEST(SaveRules, FirstFolderComesFromCakewalksCommandOrTheLastOrTheDocuments) {
  // The command is cut after its last folder separator, so an opening quote stays in the result
  // and C:cakewalk.exe leaves C:. A bare program name still counts as a command; it takes nullopt
  // to let in the last folder, /music/.
  const struct {
    std::optional<std::string> command;
    std::string folder;
  } cases[] = {
      {"C:\\CAKEWALK\\WPWIN.EXE %1", "C:\\CAKEWALK\\"},
      {"\"C:\\Program Files\\Cakewalk\\Cakewalk.exe\" \"%1\"", "\"C:\\Program Files\\Cakewalk\\"},
      {"C:cakewalk.exe", "C:"},
#ifndef _WIN32  // on Windows a slash starts a switch
      {"/opt/cakewalk/bin/cakewalk %f", "/opt/cakewalk/bin/"},
#endif
      {"cakewalk.exe", ""},
      {"", ""},
      {std::nullopt, "/music/"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(InitialSaveFolder(c.command, "/music/", "/home/me/Documents/"), c.folder) << c.command.value_or("none");
  EXPECT_EQ(InitialSaveFolder(std::nullopt, "", "/home/me/Documents/"), "/home/me/Documents/");
  EXPECT_EQ(InitialSaveFolder(std::nullopt, "", ""), "") << "the dialog's own choice, never the program's folder";
}

TEST(SaveRules, FailureNamesTheFullPathFirstAndTheReasonLast) {
  for (const std::string path : {"/home/me/Bankdump.ins", "C:\\My Music\\deep folder\\a b.ins"}) {
    const std::string reason = "No such file or directory";
    const std::string message = SaveFailureMessage(path, reason);
    const std::string first = message.substr(0, message.find('\n'));
    EXPECT_TRUE(first.ends_with(" " + path)) << message;
    EXPECT_TRUE(message.ends_with("\n" + reason)) << message;
  }
}

#ifndef _WIN32  // symbolic links need privileges on Windows
TEST(SaveRules, AnInputFileIsFoundByWhatItIsNotByItsName) {
  const fs::path folder = fs::temp_directory_path() / ("bankscriber-save-rules-" + std::to_string(::getpid()));
  fs::remove_all(folder);
  fs::create_directories(folder / "sub");
  // Each stream is a temporary that closes with its statement, so the files exist before the hard
  // link below, which needs its target.
  for (const char* name : {"gm.sf2", "GM.SF2", "kit.sf2", "Bankdump.ins"}) std::ofstream(folder / name) << name;
  fs::create_symlink("../kit.sf2", folder / "sub" / "link.ins");
  // No path leads from a hard link back to gm.sf2, so the lookup has to compare the files
  // themselves, not their resolved names.
  fs::create_hard_link(folder / "gm.sf2", folder / "second.ins");
  const std::string gm = (folder / "gm.sf2").string(), kit = (folder / "kit.sf2").string();
  // The first bank names a file that is not there; the lookup has to pass over it and still find
  // gm.
  const std::vector<TCardEntry> cards = {{"A", {{0, "c:\\awe\\synthgm.sf2"}, {1, gm}}}, {"B", {{2, kit}}}};

  const struct {
    fs::path target;
    std::optional<std::string> bank;
  } cases[] = {
      {folder / "gm.sf2", gm},
      {folder / "sub" / ".." / "gm.sf2", gm},
      {folder / "second.ins", gm},
      {folder / "sub" / "link.ins", kit},
      {folder / "GM.SF2", std::nullopt},  // another file where case counts
      {folder / "Bankdump.ins", std::nullopt},
      {folder / "new.ins", std::nullopt},
  };
  InputFiles inputs = BankInputFiles(CardInventory(cards).Cards());
  for (const auto& c : cases) {
    const std::optional<InputFile> input = InputFileAt(inputs, c.target.string());
    EXPECT_EQ(input ? std::optional(input->path) : std::nullopt, c.bank) << c.target;
  }
  EXPECT_EQ(OverInputFileMessage("/x/v.ins", *InputFileAt(inputs, gm)),
            "Can't save file /x/v.ins\nIt is the bank file " + gm + ", which the text is built from");
  // Bankdump.ins was no input in the cases above; joining the list makes it one, and its kind
  // supplies the words "cards file".
  inputs.push_back({(folder / "Bankdump.ins").string(), CardsFileKind});
  EXPECT_EQ(OverInputFileReason(*InputFileAt(inputs, (folder / "Bankdump.ins").string())),
            "It is the cards file " + (folder / "Bankdump.ins").string() + ", which the text is built from");
  fs::remove_all(folder);
}
#endif
