// Writing a file whole or not at all, on Windows.

#include <gtest/gtest.h>
#include <windows.h>

#include <filesystem>
#include <fstream>

#include "platform/FileSet.h"
#include "platform/WholeFile.h"
#include "platform/windows/WindowsFileCalls.h"
#include "tests/support/ScratchFolder.h"
#include "tests/support/Slurp.h"

namespace fs = std::filesystem;

namespace {

// The leading :: reaches the two-argument helper in the global namespace; without it the name
// would find this function itself, which hides the global one, and the call would not compile.
fs::path FreshFolder(const std::string& name) { return ::FreshFolder("bankscriber-whole", name); }

TEST(WholeFile, ReplacesTheFileByteForByte) {
  const fs::path folder = FreshFolder("replace");
  EXPECT_EQ(WriteWholeFile((folder / "new.ins").string(), "one\r\n"), "");
  EXPECT_EQ(Slurp(folder / "new.ins"), "one\r\n");
  // The second text is shorter than the first, 4 bytes after 5, so a byte left over from the old
  // file would show in the comparison.
  EXPECT_EQ(WriteWholeFile((folder / "new.ins").string(), "two\n"), "");
  EXPECT_EQ(Slurp(folder / "new.ins"), "two\n") << "no CR is added";
  EXPECT_EQ(Entries(folder), 1u);
}

TEST(WholeFile, TheNullDeviceIsWrittenToNotReplaced) {
  const fs::path folder = FreshFolder("device");
  // "NUL" is a relative name, so a file wrongly made under it would land in the current directory.
  // That is set to the fresh folder, where Entries would count it.
  SetCurrentDirectoryA(folder.string().c_str());
  EXPECT_EQ(WriteWholeFile("NUL", "nothing"), "");
  EXPECT_EQ(WriteWholeFile("nul", "nothing"), "");
  EXPECT_EQ(Entries(folder), 0u) << "no file named NUL, no temporary file";
}

TEST(WholeFile, AFailureLeavesTheOldFileAndNoPartialFile) {
  const fs::path folder = FreshFolder("failures");
  // A folder already has the target's name: the write must give a reason and leave the folder
  // standing.
  fs::create_directory(folder / "taken.ins");
  EXPECT_NE(WriteWholeFile((folder / "taken.ins").string(), "text"), "");
  EXPECT_TRUE(fs::is_directory(folder / "taken.ins"));
  // The parent folder does not exist and must not be made on the way: the count below stays at 1,
  // for taken.ins alone.
  EXPECT_NE(WriteWholeFile((folder / "missing" / "x.ins").string(), "text"), "");
  EXPECT_EQ(Entries(folder), 1u);

  // A file open without sharing cannot be replaced.
  std::ofstream(folder / "old.ins") << "old";
  // The share mode 0 keeps every other open of the file out, for reading, writing or deleting,
  // until CloseHandle. The handle is closed before the checks because Slurp has to open the same
  // file.
  const HANDLE held = CreateFileA((folder / "old.ins").string().c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING,
                                  FILE_ATTRIBUTE_NORMAL, nullptr);
  ASSERT_NE(held, INVALID_HANDLE_VALUE);
  const std::string reason = WriteWholeFile((folder / "old.ins").string(), "new");
  CloseHandle(held);
  EXPECT_NE(reason, "");
  EXPECT_EQ(Slurp(folder / "old.ins"), "old");
  EXPECT_EQ(Entries(folder), 2u);
}

TEST(WholeFile, NoInputFileIsReplacedWhateverNameLeadsThere) {
  const fs::path folder = FreshFolder("inputs");
  const fs::path bank = folder / "v.sf2";
  std::ofstream(bank) << "bank";
  // A hard link is a second name for the same file, so comparing path texts cannot find it out.
  // "V.SF2" tests the same for a name that differs only in case.
  ASSERT_TRUE(CreateHardLinkA((folder / "second.ins").string().c_str(), bank.string().c_str(), nullptr));
  const InputFiles inputs = {{bank.string(), BankFileKind}};
  // The reason names the bank by its path in the inputs, not by the name that was tried, so one
  // text serves all three names.
  const std::string reason = "It is the bank file " + bank.string() + ", which the text is built from";
  for (const char* name : {"v.sf2", "V.SF2", "second.ins"})
    EXPECT_EQ(WriteWholeFile((folder / name).string(), "text", inputs), reason) << name;
  EXPECT_EQ(Slurp(bank), "bank");
  EXPECT_EQ(Entries(folder), 2u);
  // With the same inputs a name that leads to no bank file is written, so the refusals above come
  // from the file and not from the list being there.
  EXPECT_EQ(WriteWholeFile((folder / "out.ins").string(), "text", inputs), "");
}

// A bank file and its note files: a note name too long for the system, a
// read-only note file or a folder in its place stops the save before a byte
// is written; the null device takes the bank text and no note file.
TEST(WholeFile, AFileSetIsCheckedWholeBeforeItsFirstByte) {
  const fs::path folder = FreshFolder("set");
  const std::string bank = (folder / "out.reabank").string();
  // The length comes out at MAX_PATH, 260, one more than a path can have beside its ending NUL.
  // With a folder of 60 characters: 60, a separator, 195 times k and 4 for ".txt" make 260.
  const std::string longName = (folder / (std::string(MAX_PATH - 5 - folder.string().size(), 'k') + ".txt")).string();
  ASSERT_EQ(longName.size(), std::size_t{MAX_PATH});
  std::ofstream((folder / "read-only.txt").string()) << "mine";
  SetFileAttributesA((folder / "read-only.txt").string().c_str(), FILE_ATTRIBUTE_READONLY);
  fs::create_directory(folder / "taken.txt");
  const struct {
    std::string last;  // the last note file's name
    std::string reason;
  } cases[] = {
      {longName, SystemReason(ERROR_FILENAME_EXCED_RANGE)},
      {(folder / "read-only.txt").string(), "Permission denied"},
      {(folder / "taken.txt").string(), SystemReason(ERROR_ACCESS_DENIED)},
  };
  for (const auto& c : cases) {
    std::ofstream(bank) << "old bank";
    // The file that must fail stands last. A save that checked each file only as it came to it
    // would have written first.txt by then, and the count of 3 (bank, read-only.txt, taken.txt)
    // would be exceeded.
    const FileToWrite beside[] = {{(folder / "first.txt").string(), "notes"}, {c.last, "notes"}};
    const FileSetResult result = WriteFileSet({bank, "new bank"}, beside, {});
    EXPECT_EQ(result.failedPath, c.last);
    EXPECT_EQ(result.failure, c.reason);
    EXPECT_TRUE(result.written.empty());
    EXPECT_EQ(Slurp(bank), "old bank");
    EXPECT_EQ(Entries(folder), 3u) << "nothing added";
  }
  SetFileAttributesA((folder / "read-only.txt").string().c_str(), FILE_ATTRIBUTE_NORMAL);

  const fs::path empty = FreshFolder("set-null");
  SetCurrentDirectoryA(empty.string().c_str());
  // This name only begins like the device, so it would make an ordinary file in the current folder
  // if the note files were not skipped.
  const FileToWrite beside[] = {{"NUL - Kit.txt", "notes"}};
  const FileSetResult result = WriteFileSet({"NUL", "bank"}, beside, {});
  EXPECT_EQ(result.failure, "");
  EXPECT_TRUE(result.besideSkipped);
  EXPECT_EQ(Entries(empty), 0u);
}

}  // namespace
