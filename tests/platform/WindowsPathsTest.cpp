// Paths in any language on Windows: the program holds them in UTF-8, and the
// file calls reach them through the wide calls, or, where those are 9x stubs
// (forced through the platform's table of calls), in the ANSI code page.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "base/RegularFile.h"
#include "platform/CodePageText.h"
#include "platform/FileIdentity.h"
#include "platform/PathStatus.h"
#include "platform/ProgramArguments.h"
#include "platform/ReadOnlyFile.h"
#include "platform/WholeFile.h"
#include "platform/windows/SystemText.h"
#include "platform/windows/WindowsFileCalls.h"
#include "tests/support/ScratchFolder.h"
#include "tests/support/WideCallStubs.h"

namespace fs = std::filesystem;

namespace {

std::string Utf8(const fs::path& path) {
  const std::u8string text = path.u8string();
  return std::string(text.begin(), text.end());
}

fs::path PathOf(const std::string& utf8) {
  return fs::path(std::u8string(reinterpret_cast<const char8_t*>(utf8.data()), utf8.size()));
}

std::string Contents(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(file), {});
}

// Names no Western code page spells (Cyrillic, Chinese, Greek and an emoji
// beyond the 16-bit range) and one it does.
const std::string Cyrillic = "\u0417\u0432\u0443\u043a\u0438";
const std::string Chinese = "\u97f3\u8272";
const std::string Beyond = "\u03a3 \U0001F3B9";
const std::string Western = "Gr\u00f6\u00dfe";

// A bank file and the folder it is in, both under a name of that language.
struct Named {
  fs::path folder;
  std::string bank;  // UTF-8
};

Named MakeNamed(const std::string& name) {
  const fs::path folder = FreshFolder("bankscriber-paths", "case") / PathOf(name);
  fs::create_directories(folder);
  const std::string bank = Utf8(folder / PathOf(name + ".sf2"));
  std::ofstream(PathOf(bank), std::ios::binary) << "RIFF bank";
  return {folder, bank};
}

TEST(WindowsPaths, EveryFileCallReachesANameOfAnyLanguage) {
  for (const std::string& name : {Cyrillic, Chinese, Beyond, Western}) {
    SCOPED_TRACE(name);
    const Named named = MakeNamed(name);
    const std::unique_ptr<ReadOnlyFile> file = DiskFiles().Open(named.bank);
    ASSERT_TRUE(file);
    EXPECT_EQ(file->Size(), 9u);
    const PathStatus status = StatusOf(named.bank);
    EXPECT_EQ(status.kind, PathStatus::Kind::File) << status.reason;
    EXPECT_TRUE(IdentityOf(named.bank));
    EXPECT_EQ(ReadRegularFile(named.bank, 100).bytes, "RIFF bank") << "the cards file's reader";

    const std::string saved = Utf8(named.folder / PathOf(name + ".ins"));
    EXPECT_EQ(WriteWholeFile(saved, "first"), "");
    EXPECT_EQ(WriteWholeFile(saved, "second"), "") << "replacing it";
    EXPECT_EQ(Contents(PathOf(saved)), "second");
    const std::string deeper = Utf8(named.folder / PathOf(name) / PathOf(name));
    EXPECT_EQ(MakeFolders(deeper), "");
    EXPECT_TRUE(fs::is_directory(PathOf(deeper)));
  }
}

TEST(WindowsPaths, BytesThatAreNoUtf8AreTheCodePages) {
  // "Größe" as an earlier version's cards file holds it, in Windows-1252.
  ASSERT_EQ(GetACP(), 1252u) << "the cases are of a Western code page";
  EXPECT_EQ(WideText("Gr\xf6\xdf" "e"), L"Gr\u00f6\u00dfe");
  EXPECT_EQ(Utf8Text(WideText(Beyond)), Beyond);
  EXPECT_EQ(AnsiText(Western), "Gr\xf6\xdf" "e");
  EXPECT_FALSE(AnsiText(Cyrillic));
  EXPECT_FALSE(AnsiText("\u0142")) << "no best fit: \"l\" would name another file";
}

// The .ins text, for Cakewalk: UTF-8 letters in the code page, a bank's own
// bytes that are no UTF-8 as they are.
TEST(WindowsPaths, TextForCodePageReadersSpellsEachUtf8Letter) {
  const struct {
    std::string text, spelled;
  } cases[] = {
      {"[Gr\u00f6\u00dfe/0]\r\n", "[Gr\xf6\xdf" "e/0]\r\n"},
      {"0=\xc9t\xe9 (raw)", "0=\xc9t\xe9 (raw)"},
      {";  C:\\" + Cyrillic + "\\" + Chinese + ".sf2", ";  C:\\?????\\??.sf2"},
      {Beyond, "S ??"},  // the closest letter, else one "?" for each UTF-16 unit
      {"\xe2\x82", "\xe2\x82"},
  };
  for (const auto& c : cases) {
    std::string text = c.text;
    SpellForCodePageReaders(text);
    EXPECT_EQ(text, c.spelled) << c.text;
  }
}

// Arguments that are not the process's own (as on 9x, whose wide command
// line is a stub) are main's, in the code page.
TEST(WindowsPaths, ArgumentsWithoutAWideCommandLineAreTheCodePages) {
  char program[] = "bankscriber-cli", western[] = "0=C:\\Gr\xf6\xdf" "e.sf2", a[] = "a", b[] = "b", c[] = "c", d[] = "d";
  char* argv[] = {program, western, a, b, c, d, nullptr};
  EXPECT_EQ(ProgramArguments(6, argv),
            (std::vector<std::string>{"0=C:\\Gr\u00f6\u00dfe.sf2", "a", "b", "c", "d"}));
}

class WithoutWideCalls : public testing::Test {
 protected:
  WithoutWideCalls() { TakeAwayWideCalls(FileCalls()); }
  ~WithoutWideCalls() override { FileCalls() = WindowsFileCalls(); }
};

TEST_F(WithoutWideCalls, ANameTheCodePageSpellsIsReachedThroughIt) {
  const Named named = MakeNamed(Western);
  const std::unique_ptr<ReadOnlyFile> file = DiskFiles().Open(named.bank);
  ASSERT_TRUE(file);
  EXPECT_EQ(file->Size(), 9u);
  EXPECT_EQ(StatusOf(named.bank).kind, PathStatus::Kind::File);
  EXPECT_EQ(ReadRegularFile(named.bank, 100).bytes, "RIFF bank");
  const std::string saved = Utf8(named.folder / PathOf(Western + ".ins"));
  EXPECT_EQ(WriteWholeFile(saved, "first"), "");
  EXPECT_EQ(WriteWholeFile(saved, "second"), "");
  EXPECT_EQ(Contents(PathOf(saved)), "second");
  EXPECT_EQ(Entries(named.folder), 2u) << "no file left beside it";
}

TEST_F(WithoutWideCalls, ANameTheCodePageCannotSpellSaysSo) {
  const Named named = MakeNamed(Cyrillic);
  const std::string reason = UnspelledNameReason();
  EXPECT_NE(reason.find("cannot spell"), std::string::npos) << reason;
  EXPECT_FALSE(DiskFiles().Open(named.bank));
  EXPECT_EQ(StatusOf(named.bank).reason, reason);
  EXPECT_EQ(WriteWholeFile(Utf8(named.folder / "x.ins"), "text"), reason);
  EXPECT_EQ(MakeFolders(Utf8(named.folder / "deeper")), reason);
  const RegularFileBytes read = ReadRegularFile(named.bank, 100);
  EXPECT_EQ(read.failure, FileFailure::OpenFailed);
  EXPECT_EQ(read.reason, reason) << "the cards file's reader";
  EXPECT_EQ(Entries(named.folder), 1u) << "nothing written under another spelling";
}

}  // namespace
