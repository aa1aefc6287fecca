// Finding bank files whose names differ in case.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "platform/FileLookup.h"
#include "tests/support/FolderTest.h"

namespace {

namespace fs = std::filesystem;

// Lays out a small tree under the test folder and asks FindPathIgnoringCase for paths into it,
// expecting the spelling on disk or nothing. SetUp runs the base's first, then copies folder_ into
// root_, which the test puts before both columns of its table.
class FileLookup : public FolderTest {
 protected:
  void SetUp() override {
    FolderTest::SetUp();
    root_ = folder_.string();
    fs::create_directories(root_ + "/sfbank/synthgm.sbk");  // a directory counts as found
    std::ofstream(root_ + "/sfbank/synthgm.sf2") << "x";
    // Two files only where the file system tells case apart; 'S' (0x53) sorts before 's' (0x73).
    std::ofstream(root_ + "/sfbank/Synthgs.sf2") << "x";
    std::ofstream(root_ + "/sfbank/synthgs.sf2") << "x";
    std::ofstream(root_ + "/SYNTHMT.SF2") << "x";
  }
  std::string root_;
};

TEST_F(FileLookup, FindsNamesThatDifferInCase) {
  const std::pair<std::string, std::optional<std::string>> cases[] = {
      {"/SYNTHMT.SF2", "/SYNTHMT.SF2"},
      {"//SYNTHMT.SF2", "//SYNTHMT.SF2"},
      {"/synthmt.sf2", "/SYNTHMT.SF2"},
      {"/SFBANK/SYNTHGM.SF2", "/sfbank/synthgm.sf2"},
      {"//SFBANK/SYNTHGM.SF2", "//sfbank/synthgm.sf2"},
      {"/SFBANK/SYNTHGM.SBK", "/sfbank/synthgm.sbk"},
      {"/SFBANK/SYNTHGS.SF2", "/sfbank/Synthgs.sf2"},  // the first in byte order
      {"/SFBANK/SYNTHMT.SF2", std::nullopt},
      {"/NOBANK/SYNTHGM.SF2", std::nullopt},
      {"/SFBANK/SYNTHGM.SF2/x", std::nullopt},
  };
  for (const auto& [path, found] : cases) {
    // A doubled slash after root_ must come back doubled, and nullopt must not turn into root_
    // alone.
    const std::optional<std::string> expected = found ? std::optional(root_ + *found) : std::nullopt;
    EXPECT_EQ(FindPathIgnoringCase(root_ + path), expected) << path;
  }
}

}  // namespace
