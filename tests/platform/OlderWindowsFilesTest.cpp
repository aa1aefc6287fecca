// The file calls as Windows 95, 98 and ME answer them, forced through the
// platform's table of calls: saving, reading and telling files apart must
// still hold there.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "platform/FileIdentity.h"
#include "platform/PathStatus.h"
#include "platform/ReadOnlyFile.h"
#include "platform/WholeFile.h"
#include "platform/windows/WindowsFileCalls.h"
#include "tests/support/ScratchFolder.h"
#include "tests/support/Slurp.h"
#include "tests/support/WideCallStubs.h"

namespace fs = std::filesystem;

namespace {

// Which moves of MoveFileA fail (counted from 1), and whether DeleteFileA does.
std::vector<int> failingMoves;
int moves = 0;
bool deleteFails = false;

BOOL WINAPI NotImplementedMoveEx(LPCSTR, LPCSTR, DWORD) {
  SetLastError(ERROR_CALL_NOT_IMPLEMENTED);
  return FALSE;
}

BOOL WINAPI CountedMove(LPCSTR from, LPCSTR to) {
  if (std::find(failingMoves.begin(), failingMoves.end(), ++moves) != failingMoves.end()) {
    SetLastError(ERROR_ACCESS_DENIED);
    return FALSE;
  }
  return MoveFileA(from, to);
}

BOOL WINAPI CountedDelete(LPCSTR path) {
  if (deleteFails) {
    SetLastError(ERROR_SHARING_VIOLATION);
    return FALSE;
  }
  return DeleteFileA(path);
}

HANDLE WINAPI RefusingShareDelete(LPCSTR path, DWORD access, DWORD share, LPSECURITY_ATTRIBUTES security,
                                  DWORD disposition, DWORD flags, HANDLE model) {
  if (share & FILE_SHARE_DELETE) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return INVALID_HANDLE_VALUE;
  }
  return CreateFileA(path, access, share, security, disposition, flags, model);
}

BOOL WINAPI ReadingOnlyAtThePointer(HANDLE file, LPVOID into, DWORD count, LPDWORD read, LPOVERLAPPED at) {
  if (at) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  return ReadFile(file, into, count, read, nullptr);
}

BOOL WINAPI WithoutFileIndex(HANDLE file, LPBY_HANDLE_FILE_INFORMATION information) {
  if (!GetFileInformationByHandle(file, information)) return FALSE;
  information->nFileIndexHigh = information->nFileIndexLow = 0;
  return TRUE;
}

// The answers of 9x for as long as it lives.
class NineXCalls {
 public:
  NineXCalls() {
    WindowsFileCalls& calls = FileCalls();
    calls.moveFileEx = NotImplementedMoveEx;
    calls.moveFile = CountedMove;
    calls.deleteFile = CountedDelete;
    calls.createFile = RefusingShareDelete;
    calls.readFile = ReadingOnlyAtThePointer;
    calls.fileInformation = WithoutFileIndex;
    TakeAwayWideCalls(calls);
    moves = 0;
    failingMoves.clear();
    deleteFails = false;
  }
  ~NineXCalls() { FileCalls() = WindowsFileCalls(); }
  NineXCalls(const NineXCalls&) = delete;
  NineXCalls& operator=(const NineXCalls&) = delete;
};

fs::path FreshFolder(const std::string& name) { return ::FreshFolder("bankscriber-9x", name); }

TEST(NineX, SavesReplaceTheFileWholeWithoutMoveFileEx) {
  const NineXCalls nineX;
  const fs::path folder = FreshFolder("save");
  const std::string target = (folder / "Bankdump.ins").string();
  EXPECT_EQ(WriteWholeFile(target, "first\r\n"), "");
  EXPECT_EQ(Slurp(target), "first\r\n");
  EXPECT_EQ(WriteWholeFile(target, "second, longer\r\n"), "");
  EXPECT_EQ(Slurp(target), "second, longer\r\n");
  EXPECT_EQ(Entries(folder), 1u) << "neither the old file nor the new one is left beside it";
}

TEST(NineX, AFailureBetweenTheTwoMovesPutsTheOldFileBack) {
  const NineXCalls nineX;
  const fs::path folder = FreshFolder("failure");
  const std::string target = (folder / "Bankdump.ins").string();
  std::ofstream(target, std::ios::binary) << "old text";
  // The new file onto the old one (refused: it exists), the old one aside,
  // then the new one in: that third move fails.
  failingMoves = {3};
  EXPECT_NE(WriteWholeFile(target, "new text"), "");
  EXPECT_EQ(Slurp(target), "old text");
  EXPECT_EQ(Entries(folder), 1u) << "the old file is back under its name, the new one gone";
}

// A folder at the target is refused before anything moves, as MoveFileExA
// refuses it; a move back or a delete that fails says where the old file is.
TEST(NineX, AFolderIsRefusedAndAnOldFileLeftAsideIsNamed) {
  const NineXCalls nineX;
  const fs::path folder = FreshFolder("aside");
  const std::string target = (folder / "out - Kit (two).txt").string();
  fs::create_directory(target);
  std::ofstream(fs::path(target) / "my song.mid") << "song";
  EXPECT_EQ(WriteWholeFile(target, "notes"), SystemReason(ERROR_ACCESS_DENIED));
  EXPECT_EQ(Slurp(fs::path(target) / "my song.mid"), "song");
  EXPECT_EQ(Entries(folder), 1u);
  EXPECT_EQ(moves, 1) << "only the move that finds the name taken";

  fs::remove_all(target);
  const struct {
    std::vector<int> failing;
    bool deleteFails;
    std::string text, left;  // the text at target, and the message's last line up to the old file's name
  } cases[] = {
      {{3, 4}, false, "", "The old file is now "},
      {{}, true, "new", "The new file is in place; the old one is left as "},
  };
  for (const auto& c : cases) {
    std::ofstream(target, std::ios::binary) << "old";
    moves = 0;
    failingMoves = c.failing;
    deleteFails = c.deleteFails;
    const std::string reason = WriteWholeFile(target, "new");
    const std::size_t line = reason.find('\n');
    ASSERT_NE(line, std::string::npos) << reason;
    const std::string aside = reason.substr(line + 1 + c.left.size());
    EXPECT_EQ(reason.substr(line + 1, c.left.size()), c.left) << reason;
    EXPECT_EQ(Slurp(aside), "old") << reason;
    EXPECT_EQ(fs::exists(target) ? Slurp(target) : "", c.text);
    EXPECT_EQ(Entries(folder), c.text.empty() ? 1u : 2u) << "only the old file, and the new one where it went in";
    fs::remove(aside);
    deleteFails = false;
  }
}

TEST(NineX, BankFilesAreReadAtTheFilePointer) {
  const NineXCalls nineX;
  const std::string bank = "Z:\\usr\\share\\sounds\\sf2\\TimGM6mb.sf2";
  const std::string bytes = Slurp(bank);
  ASSERT_GT(bytes.size(), 100000u);
  const std::unique_ptr<ReadOnlyFile> file = DiskFiles().Open(bank);
  ASSERT_TRUE(file);
  EXPECT_EQ(file->Size(), bytes.size());
  // Out of order, as the reader jumps between chunks.
  for (const std::size_t offset : {std::size_t{90000}, std::size_t{12}, bytes.size() - 8}) {
    std::string part(8, '\0');
    ASSERT_TRUE(file->ReadAt(offset, part.data(), part.size())) << offset;
    EXPECT_EQ(part, bytes.substr(offset, 8)) << offset;
  }
}

TEST(NineX, FilesAreOpenedWithoutShareDelete) {
  const NineXCalls nineX;
  const fs::path folder = FreshFolder("share");
  std::ofstream(folder / "a.sf2") << "bank";
  EXPECT_TRUE(IdentityOf((folder / "a.sf2").string()));
  const PathStatus status = StatusOf((folder / "a.sf2").string());
  EXPECT_EQ(status.kind, PathStatus::Kind::File);
  EXPECT_EQ(status.size, 4u);
}

// Without a file index, a file is known by its full short name: every other
// spelling of its path is still that file, and another file is not.
TEST(NineX, AFileWithoutIndexIsKnownByEverySpellingOfItsPath) {
  const NineXCalls nineX;
  const fs::path folder = FreshFolder("Long Folder Name");
  std::ofstream(folder / "General MIDI Bank.sf2") << "bank";
  std::ofstream(folder / "General MIDI Drums.sf2") << "other";
  const std::string path = (folder / "General MIDI Bank.sf2").string();
  const std::optional<FileIdentity> bank = IdentityOf(path);
  ASSERT_TRUE(bank);

  char shortName[MAX_PATH];
  ASSERT_GT(GetShortPathNameA(path.c_str(), shortName, sizeof shortName), 0u);
  std::string slashes = path, upper = path;
  for (char& c : slashes)
    if (c == '\\') c = '/';
  for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  for (const std::string& spelling : {std::string(shortName), slashes, upper,
                                      (folder / ".." / folder.filename() / "General MIDI Bank.sf2").string()})
    EXPECT_EQ(IdentityOf(spelling), bank) << spelling;
  EXPECT_NE(IdentityOf((folder / "General MIDI Drums.sf2").string()), bank);
}

}  // namespace
