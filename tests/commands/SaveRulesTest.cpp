#include "commands/SaveRules.h"

#include <gtest/gtest.h>

TEST(SaveRules, FirstFolderComesFromCakewalksCommandOrTheProgram) {
  const struct {
    std::optional<std::string> command;
    std::string folder;
  } cases[] = {
      {"C:\\CAKEWALK\\WPWIN.EXE %1", "C:\\CAKEWALK\\"},
      {"\"C:\\Program Files\\Cakewalk\\Cakewalk.exe\" \"%1\"", "\"C:\\Program Files\\Cakewalk\\"},
      {"C:cakewalk.exe", "C:"},
      {"/opt/cakewalk/bin/cakewalk %f", "/opt/cakewalk/bin/"},
      {"cakewalk.exe", ""},
      {"", ""},
      {std::nullopt, "/usr/bin/"},
  };
  for (const auto& c : cases) EXPECT_EQ(InitialSaveFolder(c.command, "/usr/bin/"), c.folder) << c.command.value_or("none");
}

TEST(SaveRules, FailureNamesTheFullPath) {
  EXPECT_EQ(SaveFailureMessage("/home/me/Bankdump.ins"),
            "Can't save file /home/me/Bankdump.ins\nCheck if the disk is full or write-protected");
}
