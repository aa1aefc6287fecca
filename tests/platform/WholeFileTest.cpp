// Writing a file whole or not at all, without losing what the target was:
// its links, its mode and owner, the program's own output.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>

#include "platform/FileIdentity.h"
#include "platform/WholeFile.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/ScratchFolder.h"
#include "tests/support/Slurp.h"

namespace fs = std::filesystem;

namespace {

// Runs WriteWholeFile and IdentityOf on real files, mostly in a scratch folder that each test
// names for itself. A write answers with an empty string on success and otherwise with the reason,
// which the tests compare with strerror's text or with a sentence naming the input file. After the
// call they read the target back through another name or its status, to see whether the same file
// survived. Counting the folder's entries shows that nothing was left beside it, and FileSizeLimit
// makes a write fail midway.
fs::path FreshFolder(const std::string& name) { return ::FreshFolder("bankscriber-whole", name); }

// Uses stat, which follows links, so the result describes the file a link leads to. A failure is
// recorded but does not end the test: the caller goes on with a zeroed status.
struct stat StatusOf(const fs::path& path) {
  struct stat status {};
  EXPECT_EQ(::stat(path.c_str(), &status), 0) << path;
  return status;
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

  // A dangling link, relative and through a second link, makes the file it
  // names and stays a link.
  fs::create_directory(folder / "sub");
  // A relative link counts from the folder it lies in. From chain.ins the way is sub/dangling.ins,
  // then ../later.ins seen from sub, which is later.ins in the test's folder. Resolved from
  // chain.ins's own folder, it would land one level too high.
  fs::create_symlink("../later.ins", folder / "sub" / "dangling.ins");
  fs::create_symlink("sub/dangling.ins", folder / "chain.ins");
  EXPECT_EQ(WriteWholeFile((folder / "chain.ins").string(), "four"), "");
  EXPECT_TRUE(fs::is_symlink(folder / "chain.ins"));
  EXPECT_TRUE(fs::is_symlink(folder / "sub" / "dangling.ins"));
  EXPECT_EQ(Slurp(folder / "later.ins"), "four");
  // The five are new.ins, link.ins, chain.ins, later.ins and sub; dangling.ins lies inside sub and
  // is not counted.
  EXPECT_EQ(Entries(folder), 5u) << "no temporary file is left behind";

  // A link that names itself never reaches a file, so the write must give up with a reason instead
  // of following it forever.
  fs::create_symlink("loop.ins", folder / "loop.ins");
  EXPECT_EQ(WriteWholeFile((folder / "loop.ins").string(), "five"), std::strerror(ELOOP));
}

TEST(WholeFile, ReplacingKeepsModeOwnerGroupAndHardLinks) {
  const fs::path folder = FreshFolder("keeps");
  const fs::path guarded = folder / "guarded.ins";
  // The unnamed stream is destroyed at the end of the statement, so the text is on disk before the
  // next line looks at the file.
  std::ofstream(guarded) << "old";
  ASSERT_EQ(::chmod(guarded.c_str(), 0640), 0);
  // Only a privileged run may give a file away. The status is taken after the attempt, so the
  // comparison below holds either way, but it proves more when the owner really is a foreign one.
  const bool mayChown = ::chown(guarded.c_str(), 1234, 5678) == 0;
  const struct stat before = StatusOf(guarded);
  EXPECT_EQ(WriteWholeFile(guarded.string(), "new"), "");
  const struct stat after = StatusOf(guarded);
  EXPECT_EQ(Slurp(guarded), "new");
  EXPECT_EQ(after.st_mode & 07777, 0640u);
  EXPECT_EQ(after.st_uid, before.st_uid);
  EXPECT_EQ(after.st_gid, before.st_gid);
  if (!mayChown) GTEST_LOG_(INFO) << "not root: the owner was ours already";

  // A new file gets the mode the file mask leaves.
  const mode_t mask = ::umask(027);
  EXPECT_EQ(WriteWholeFile((folder / "fresh.ins").string(), "x"), "");
  ::umask(mask);
  // New files ask for 0666, and the mask 027 takes away group write and all rights of others: 0666
  // & ~027 = 0640.
  EXPECT_EQ(StatusOf(folder / "fresh.ins").st_mode & 07777, 0640u);

  // Every name of a file with several sees the new text; a write that cannot
  // fit leaves the old text whole.
  fs::create_hard_link(guarded, folder / "other-name.ins");
  EXPECT_EQ(WriteWholeFile(guarded.string(), "linked text"), "");
  EXPECT_EQ(Slurp(folder / "other-name.ins"), "linked text");
  // Renaming a new file over guarded.ins would leave other-name.ins with the old text and this
  // count at 1, so a file with several names has to be rewritten in place.
  EXPECT_EQ(StatusOf(guarded).st_nlink, 2u);
  // Five bytes over eleven: the end of "linked text" must be cut off, not left behind the new
  // text.
  EXPECT_EQ(WriteWholeFile((folder / "other-name.ins").string(), "short"), "");
  EXPECT_EQ(Slurp(guarded), "short");
  {
    // The file still has two names here, so this is the in-place case, where a write begun without
    // room would already have spoiled the old text.
    const FileSizeLimit full(64);
    EXPECT_EQ(WriteWholeFile(guarded.string(), std::string(100000, 'x')), std::strerror(EFBIG));
  }
  EXPECT_EQ(Slurp(guarded), "short");
  EXPECT_EQ(Entries(folder), 3u);
}

TEST(WholeFile, NoInputFileIsWrittenWhateverNameLeadsThere) {
  const fs::path folder = FreshFolder("inputs");
  const fs::path bank = folder / "v.sf2", cards = folder / "cards.ini";
  std::ofstream(bank) << "bank";
  std::ofstream(cards) << "cards";
  // Names made after the run looked at its target: links and second names.
  fs::create_symlink("v.sf2", folder / "link.ins");
  fs::create_symlink("link.ins", folder / "chain.ins");
  fs::create_hard_link(bank, folder / "second.ins");
  fs::create_hard_link(cards, folder / "cards second.ins");
  const InputFiles inputs = {{bank.string(), BankFileKind}, {cards.string(), CardsFileKind}};
  const std::string overBank = "It is the bank file " + bank.string() + ", which the text is built from";
  const std::string overCards = "It is the cards file " + cards.string() + ", which the text is built from";
  const struct {
    const char* name;
    std::string reason;
  } cases[] = {
      {"v.sf2", overBank},      {"link.ins", overBank},         {"chain.ins", overBank},
      {"second.ins", overBank}, {"cards.ini", overCards},       {"cards second.ins", overCards},
  };
  // The reason names the input by the path in the inputs list, not by the name written to:
  // chain.ins is refused with the path of v.sf2.
  for (const auto& c : cases) EXPECT_EQ(WriteWholeFile((folder / c.name).string(), "text", inputs), c.reason) << c.name;
  EXPECT_EQ(Slurp(bank), "bank");
  EXPECT_EQ(Slurp(cards), "cards");
  EXPECT_EQ(Entries(folder), 6u);
  // Any other file is written.
  EXPECT_EQ(WriteWholeFile((folder / "out.ins").string(), "text", inputs), "");
}

TEST(WholeFile, AReadOnlyFileIsNotReplaced) {
  // Even root, whom permissions do not stop, leaves a file nobody may write.
  const fs::path folder = FreshFolder("read-only");
  const fs::path target = folder / "kept.ins";
  std::ofstream(target) << "kept";
  ASSERT_EQ(::chmod(target.c_str(), 0444), 0);
  // Replacing by rename needs write permission on the folder only, so the file's own mode has to
  // be looked at for this refusal.
  EXPECT_EQ(WriteWholeFile(target.string(), "new"), std::strerror(EACCES));
  EXPECT_EQ(Slurp(target), "kept");
  EXPECT_EQ(Entries(folder), 1u);
}

TEST(WholeFile, DevicesAreWrittenToNotReplaced) {
  EXPECT_EQ(WriteWholeFile("/dev/null", "nothing"), "");
  EXPECT_TRUE(fs::is_character_file("/dev/null"));
  // /dev/full opens normally and fails when written, so the reason has to come from the write and
  // not from the open.
  EXPECT_EQ(WriteWholeFile("/dev/full", "nothing"), std::strerror(ENOSPC));
}

// In a child whose standard output is a log file opened for appending, as
// `>> log` opens it: each name of that output is written through it.
TEST(WholeFile, TheProgramsOwnOutputIsWrittenThroughItsDescriptor) {
  const fs::path folder = FreshFolder("stdout");
  const fs::path log = folder / "log.txt";
  std::ofstream(log) << "before\n";
  const ino_t inode = StatusOf(log).st_ino;
  const std::string names[] = {"/dev/stdout", "/dev/fd/1", "/proc/self/fd/1", log.string()};
  // The child gets its own descriptor table, so redirecting its output leaves the test program's
  // output alone.
  const pid_t child = fork();
  if (child == 0) {
    // Without O_APPEND the descriptor would start at offset 0 and the first write would cover
    // "before".
    const int file = ::open(log.c_str(), O_WRONLY | O_APPEND);
    if (file < 0 || dup2(file, STDOUT_FILENO) < 0) _exit(2);
    for (const std::string& name : names)
      if (!WriteWholeFile(name, name + "\n").empty()) _exit(3);
    // _exit skips the exit handlers and stream buffers copied from the parent, which would
    // otherwise run or be flushed twice. Status 2 means the redirection failed, 3 that a write
    // did.
    _exit(0);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
  // Each name wrote itself as its text, so the log shows all four in order. The last is the log's
  // plain path, which must be appended to like the others.
  EXPECT_EQ(Slurp(log), "before\n/dev/stdout\n/dev/fd/1\n/proc/self/fd/1\n" + log.string() + "\n");
  EXPECT_EQ(StatusOf(log).st_ino, inode);
  EXPECT_EQ(Entries(folder), 1u);
}

TEST(WholeFile, NamesOfEveryValidLengthCanBeReplaced) {
  const fs::path folder = FreshFolder("long");
  // 255 bytes is the usual limit for one name on Linux. A temporary name made by adding a suffix
  // to the target's would be too long for the last lengths.
  for (const std::size_t length : {1u, 200u, 250u, 255u}) {
    const fs::path target = folder / std::string(length, 'n');
    std::ofstream(target) << "old";
    EXPECT_EQ(WriteWholeFile(target.string(), "new"), "") << length;
    EXPECT_EQ(Slurp(target), "new") << length;
  }
  EXPECT_EQ(Entries(folder), 4u);
}

TEST(WholeFile, AFailureLeavesTheOldFileAndNoPartialFile) {
  const fs::path folder = FreshFolder("failures");
  fs::create_directory(folder / "taken.ins");
  EXPECT_EQ(WriteWholeFile((folder / "taken.ins").string(), "text"), std::strerror(EISDIR));
  // The missing parent folder is not created, so taken.ins stays the only entry.
  EXPECT_EQ(WriteWholeFile((folder / "missing" / "x.ins").string(), "text"), std::strerror(ENOENT));
  EXPECT_EQ(Entries(folder), 1u);

  // A disk that fills up: writes beyond a small file size limit fail.
  std::ofstream(folder / "old.ins") << "old";
  std::string reason;
  {
    // old.ins has a single name, unlike the linked file tested above, so this covers the ordinary
    // way of replacing.
    const FileSizeLimit full(16);
    reason = WriteWholeFile((folder / "old.ins").string(), std::string(100000, 'x'));
  }
  EXPECT_EQ(reason, std::strerror(EFBIG));
  EXPECT_EQ(Slurp(folder / "old.ins"), "old");
  EXPECT_EQ(Entries(folder), 2u);
}

TEST(FileIdentity, LinksAndHardLinksAreTheSameFile) {
  const fs::path folder = FreshFolder("identity");
  std::ofstream(folder / "a.sf2") << "a";
  std::ofstream(folder / "b.sf2") << "b";
  fs::create_symlink("a.sf2", folder / "link.sf2");
  fs::create_hard_link(folder / "a.sf2", folder / "hard.sf2");
  const auto a = IdentityOf((folder / "a.sf2").string());
  // Without this check two missing identities would compare equal, and the lines below could pass
  // without proving anything.
  ASSERT_TRUE(a);
  EXPECT_EQ(IdentityOf((folder / "link.sf2").string()), a);
  EXPECT_EQ(IdentityOf((folder / "hard.sf2").string()), a);
  EXPECT_EQ(IdentityOf((folder / "." / "a.sf2").string()), a);
  EXPECT_NE(IdentityOf((folder / "b.sf2").string()), a);
  EXPECT_EQ(IdentityOf((folder / "none.sf2").string()), std::nullopt);
}

}  // namespace
