// Writing a file whole or not at all, on Windows.

#include <gtest/gtest.h>
#include <windows.h>

#include <filesystem>
#include <fstream>

#include "platform/WholeFile.h"
#include "tests/support/ScratchFolder.h"
#include "tests/support/Slurp.h"

namespace fs = std::filesystem;

namespace {

// Checks WriteWholeFile on Windows through its returned reason, the bytes in the target and the
// number of entries in a scratch folder. An empty reason means that the text was written. After a
// refusal the old content must still be there and the entry count must show no temporary file.
fs::path FreshFolder(const std::string& name) { return ::FreshFolder("bankscriber-whole", name); }

TEST(WholeFile, ReplacesTheFileByteForByte) {
  const fs::path folder = FreshFolder("replace");
  EXPECT_EQ(WriteWholeFile((folder / "new.ins").string(), "one\r\n"), "");
  EXPECT_EQ(Slurp(folder / "new.ins"), "one\r\n");
  // A stream in text mode would turn this LF into CR LF.
  EXPECT_EQ(WriteWholeFile((folder / "new.ins").string(), "two\n"), "");
  EXPECT_EQ(Slurp(folder / "new.ins"), "two\n") << "no CR is added";
  EXPECT_EQ(Entries(folder), 1u);
}

TEST(WholeFile, TheNullDeviceIsWrittenToNotReplaced) {
  const fs::path folder = FreshFolder("device");
  // The bare names below are looked up in the current directory, so a file wrongly made for NUL
  // would appear in this folder and be counted.
  SetCurrentDirectoryA(folder.string().c_str());
  EXPECT_EQ(WriteWholeFile("NUL", "nothing"), "");
  EXPECT_EQ(WriteWholeFile("nul", "nothing"), "");
  EXPECT_EQ(Entries(folder), 0u) << "no file named NUL, no temporary file";
}

TEST(WholeFile, AFailureLeavesTheOldFileAndNoPartialFile) {
  const fs::path folder = FreshFolder("failures");
  fs::create_directory(folder / "taken.ins");
  // Only the presence of a reason is checked here, not its wording.
  EXPECT_NE(WriteWholeFile((folder / "taken.ins").string(), "text"), "");
  EXPECT_TRUE(fs::is_directory(folder / "taken.ins"));
  EXPECT_NE(WriteWholeFile((folder / "missing" / "x.ins").string(), "text"), "");
  EXPECT_EQ(Entries(folder), 1u);

  // A file open without sharing cannot be replaced.
  std::ofstream(folder / "old.ins") << "old";
  // Share mode 0 keeps others from opening the file while the handle is held, so the write has to
  // fail.
  const HANDLE held = CreateFileA((folder / "old.ins").string().c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING,
                                  FILE_ATTRIBUTE_NORMAL, nullptr);
  ASSERT_NE(held, INVALID_HANDLE_VALUE);
  const std::string reason = WriteWholeFile((folder / "old.ins").string(), "new");
  // Closed before the content is checked, because Slurp could not open the file either while it is
  // held.
  CloseHandle(held);
  EXPECT_NE(reason, "");
  EXPECT_EQ(Slurp(folder / "old.ins"), "old");
  EXPECT_EQ(Entries(folder), 2u);
}

TEST(WholeFile, NoInputFileIsReplacedWhateverNameLeadsThere) {
  const fs::path folder = FreshFolder("inputs");
  const fs::path bank = folder / "v.sf2";
  std::ofstream(bank) << "bank";
  ASSERT_TRUE(CreateHardLinkA((folder / "second.ins").string().c_str(), bank.string().c_str(), nullptr));
  const InputFiles inputs = {{bank.string(), BankFileKind}};
  const std::string reason = "It is the bank file " + bank.string() + ", which the text is built from";
  // V.SF2 is the same file because Windows names ignore case, and second.ins is a hard link to it.
  // All three give the reason with the bank's listed path.
  for (const char* name : {"v.sf2", "V.SF2", "second.ins"})
    EXPECT_EQ(WriteWholeFile((folder / name).string(), "text", inputs), reason) << name;
  EXPECT_EQ(Slurp(bank), "bank");
  EXPECT_EQ(Entries(folder), 2u);
  // The inputs block only themselves: another name in the same folder is written.
  EXPECT_EQ(WriteWholeFile((folder / "out.ins").string(), "text", inputs), "");
}

}  // namespace
