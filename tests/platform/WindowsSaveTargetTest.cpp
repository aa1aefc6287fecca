// What Windows saving refuses, and names that fit: device names, read-only
// files, and targets at the longest path Windows allows.

#include <gtest/gtest.h>
#include <windows.h>

#include <filesystem>
#include <fstream>

#include "platform/WholeFile.h"
#include "platform/windows/WindowsSaveTarget.h"
#include "tests/support/ScratchFolder.h"
#include "tests/support/Slurp.h"

namespace fs = std::filesystem;

namespace {

fs::path FreshFolder(const std::string& name) { return ::FreshFolder("bankscriber-target", name); }

bool HasConsole() {
  DWORD mode = 0;
  return GetConsoleMode(GetStdHandle(STD_OUTPUT_HANDLE), &mode) ||
         GetConsoleMode(GetStdHandle(STD_ERROR_HANDLE), &mode);
}

TEST(SaveTarget, DeviceNamesAreRefusedAsDevicesExceptTheNullDevice) {
  const fs::path folder = FreshFolder("devices");
  SetCurrentDirectoryA(folder.string().c_str());
  const struct {
    std::string target;
    const char* device;
  } cases[] = {
      {"AUX", "AUX"},   {"COM1", "COM1"}, {"COM1.ins", "COM1"}, {(folder / "aux").string(), "AUX"},
      {"nul.ins", "NUL"}, {"NUL.", "NUL"}, {"lpt9.txt.ins", "LPT9"}, {"Com3 .ins", "COM3"},
      {"prn", "PRN"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(WriteWholeFile(c.target, "text"), std::string("It is the device ") + c.device + ", not a file")
        << c.target;
  if (!HasConsole()) {
    EXPECT_EQ(WriteWholeFile("CON", "text"), "It is the device CON, not a file");
  }
  EXPECT_EQ(WriteWholeFile("NUL", "text"), "");
  EXPECT_EQ(WriteWholeFile("nul", "text"), "");
  EXPECT_EQ(Entries(folder), 0u) << "nothing written in the folder";
  // Names that only begin like a device are files.
  for (const char* file : {"COM10.ins", "console.ins", "auxiliary", "LPT.ins", "nul-ins"})
    EXPECT_EQ(WriteWholeFile(file, "text"), "") << file;
  EXPECT_EQ(Entries(folder), 5u);
}

TEST(SaveTarget, AReadOnlyFileIsRefusedAndKept) {
  const fs::path folder = FreshFolder("read-only");
  const std::string target = (folder / "Bankdump.ins").string();
  std::ofstream(target, std::ios::binary) << "old";
  ASSERT_TRUE(SetFileAttributesA(target.c_str(), FILE_ATTRIBUTE_READONLY));
  EXPECT_EQ(WriteWholeFile(target, "new"), "Permission denied");
  EXPECT_EQ(Slurp(target), "old");
  EXPECT_TRUE(GetFileAttributesA(target.c_str()) & FILE_ATTRIBUTE_READONLY);
  EXPECT_EQ(Entries(folder), 1u);
  SetFileAttributesA(target.c_str(), FILE_ATTRIBUTE_NORMAL);
}

// Targets of 250 to 259 characters (MAX_PATH less the ending NUL) are saved:
// the new text's name beside them fits as they do.
TEST(SaveTarget, TheLongestPathsAreSaved) {
  const fs::path folder = FreshFolder("long");
  std::string deep = folder.string();
  while (deep.size() < 200) {
    deep += "\\" + std::string(30, 'd');
    CreateDirectoryA(deep.c_str(), nullptr);
  }
  for (const std::size_t length : {250u, 255u, 259u}) {
    const std::string target = deep + "\\" + std::string(length - deep.size() - 1, 'n');
    ASSERT_EQ(target.size(), length);
    EXPECT_EQ(WriteWholeFile(target, "text"), "") << length;
    EXPECT_EQ(WriteWholeFile(target, "text again"), "") << length << ", over the old file";
    EXPECT_EQ(Slurp(target), "text again") << length;
    DeleteFileA(target.c_str());
  }
  // The deepest folder Windows makes (MAX_PATH less 12, room for an 8.3
  // name) leaves a name of ten characters, too few for the usual new name.
  const std::string narrow = deep + "\\" + std::string(MAX_PATH - 12 - deep.size() - 1, 'x');
  ASSERT_TRUE(CreateDirectoryA(narrow.c_str(), nullptr));
  const std::string shortName = narrow + "\\" + std::string(MAX_PATH - 1 - narrow.size() - 1, 's');
  ASSERT_EQ(shortName.size(), std::size_t{MAX_PATH - 1});
  std::ofstream(shortName, std::ios::binary) << "old";
  EXPECT_EQ(WriteWholeFile(shortName, "new"), "");
  EXPECT_EQ(Slurp(shortName), "new");
  EXPECT_EQ(Entries(narrow), 1u);
}

}  // namespace
