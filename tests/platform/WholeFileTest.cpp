// Writing a file whole or not at all.

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>

#include "platform/WholeFile.h"

namespace fs = std::filesystem;

namespace {

std::string Slurp(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), {}};
}

fs::path FreshFolder(const std::string& name) {
  const fs::path folder = fs::temp_directory_path() / ("bankscriber-whole-" + std::to_string(::getpid())) / name;
  fs::remove_all(folder);
  fs::create_directories(folder);
  return folder;
}

std::size_t Entries(const fs::path& folder) {
  return static_cast<std::size_t>(std::distance(fs::directory_iterator(folder), fs::directory_iterator()));
}

TEST(WholeFile, ReplacesTheFileAndWritesThroughLinks) {
  const fs::path folder = FreshFolder("links");
  EXPECT_EQ(WriteWholeFile((folder / "new.ins").string(), "one\r\n"), "");
  EXPECT_EQ(Slurp(folder / "new.ins"), "one\r\n");
  EXPECT_EQ(WriteWholeFile((folder / "new.ins").string(), "two"), "");
  EXPECT_EQ(Slurp(folder / "new.ins"), "two");

  fs::create_symlink(folder / "new.ins", folder / "link.ins");
  EXPECT_EQ(WriteWholeFile((folder / "link.ins").string(), "three"), "");
  EXPECT_TRUE(fs::is_symlink(folder / "link.ins"));
  EXPECT_EQ(Slurp(folder / "new.ins"), "three");
  EXPECT_EQ(Entries(folder), 2u);
}

TEST(WholeFile, DevicesAreWrittenToNotReplaced) {
  EXPECT_EQ(WriteWholeFile("/dev/null", "nothing"), "");
  EXPECT_TRUE(fs::is_character_file("/dev/null"));
}

TEST(WholeFile, AFailureLeavesTheOldFileAndNoPartialFile) {
  const fs::path folder = FreshFolder("failures");
  fs::create_directory(folder / "taken.ins");
  EXPECT_NE(WriteWholeFile((folder / "taken.ins").string(), "text"), "");
  EXPECT_NE(WriteWholeFile((folder / "missing" / "x.ins").string(), "text"), "");
  EXPECT_EQ(Entries(folder), 1u);

  // A disk that fills up: writes beyond a small file size limit fail.
  std::ofstream(folder / "old.ins") << "old";
  std::signal(SIGXFSZ, SIG_IGN);
  rlimit saved{};
  getrlimit(RLIMIT_FSIZE, &saved);
  rlimit small = saved;
  small.rlim_cur = 16;
  setrlimit(RLIMIT_FSIZE, &small);
  const std::string reason = WriteWholeFile((folder / "old.ins").string(), std::string(100000, 'x'));
  setrlimit(RLIMIT_FSIZE, &saved);
  EXPECT_NE(reason, "");
  EXPECT_EQ(Slurp(folder / "old.ins"), "old");
  EXPECT_EQ(Entries(folder), 2u);
}

}  // namespace
