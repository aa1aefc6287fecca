// Text for the user on Windows: a console shows its letters, through the wide
// call where the system has it, else in the console's code page (9x); a file
// or a pipe takes the UTF-8 bytes. The console is faked through the
// platform's table of console calls.

#include <gtest/gtest.h>

#include <cstdio>
#include <io.h>
#include <string>
#include <vector>

#include "platform/StandardStreams.h"
#include "platform/windows/ConsoleCalls.h"

namespace {

struct FakeConsole {
  HANDLE handle = nullptr;
  std::vector<std::wstring> wideWrites;
  std::string narrow;
  bool wideRefused = false;  // as 9x's stub
};
FakeConsole* fake = nullptr;

BOOL WINAPI FakeMode(HANDLE handle, LPDWORD mode) {
  *mode = 0;
  return handle == fake->handle;
}
UINT WINAPI FakeCodePage() { return 850; }
BOOL WINAPI FakeWriteW(HANDLE, const void* text, DWORD count, LPDWORD written, LPVOID) {
  if (fake->wideRefused) {
    SetLastError(ERROR_CALL_NOT_IMPLEMENTED);
    return FALSE;
  }
  fake->wideWrites.emplace_back(static_cast<const wchar_t*>(text), count);
  *written = count;
  return TRUE;
}
BOOL WINAPI FakeWriteA(HANDLE, const void* text, DWORD count, LPDWORD written, LPVOID) {
  fake->narrow.append(static_cast<const char*>(text), count);
  *written = count;
  return TRUE;
}

class WindowsConsole : public ::testing::Test {
 protected:
  void SetUp() override {
    saved_ = TheConsoleCalls();
    stream_ = std::tmpfile();
    ASSERT_NE(stream_, nullptr);
    console_.handle = reinterpret_cast<HANDLE>(_get_osfhandle(_fileno(stream_)));
    fake = &console_;
    TheConsoleCalls() = {FakeMode, FakeCodePage, FakeWriteA, FakeWriteW};
  }
  void TearDown() override {
    TheConsoleCalls() = saved_;
    fake = nullptr;
    std::fclose(stream_);
  }
  std::string FileBytes() {
    std::fflush(stream_);
    std::rewind(stream_);
    std::string bytes;
    for (int c; (c = std::fgetc(stream_)) != EOF;) bytes += static_cast<char>(c);
    return bytes;
  }
  std::wstring Shown() const {
    std::wstring all;
    for (const std::wstring& piece : console_.wideWrites) all += piece;
    return all;
  }

  ConsoleCalls saved_;
  FakeConsole console_;
  std::FILE* stream_ = nullptr;
};

const char* const Message = "bankscriber-cli: Can't open \xC3\xA9t\xC3\xA9 \xE6\x97\xA5\xE6\x9C\xAC.sf2\n";

TEST_F(WindowsConsole, AConsoleShowsTheLettersAndAFileTakesTheBytes) {
  WriteText(stream_, Message);
  EXPECT_EQ(Shown(), L"bankscriber-cli: Can't open \u00e9t\u00e9 \u65e5\u672c.sf2\n");
  EXPECT_EQ(FileBytes(), "") << "nothing through the C library as well";

  console_.handle = nullptr;  // now a file
  WriteText(stream_, Message);
  EXPECT_EQ(FileBytes(), Message);
}

// 9x's console takes its code page: what it lacks shows as "?".
TEST_F(WindowsConsole, WithoutTheWideCallTheConsolesCodePageIsWritten) {
  console_.wideRefused = true;
  WriteText(stream_, Message);
  EXPECT_EQ(console_.narrow, "bankscriber-cli: Can't open \x82t\x82 ??.sf2\n");
  TheConsoleCalls().writeW = nullptr;
  console_.narrow.clear();
  WriteText(stream_, "\xC3\xA9\n");
  EXPECT_EQ(console_.narrow, "\x82\n");
}

// A long text goes in pieces, none ending inside a surrogate pair.
TEST_F(WindowsConsole, ALongTextIsWrittenWholeInPiecesThatKeepPairsTogether) {
  std::string text(8191, 'a');
  text += "\xF0\x9F\x8E\xB9";  // U+1F3B9, a pair that would straddle the first piece's end
  text += std::string(20000, 'b');
  WriteText(stream_, text);
  ASSERT_GT(console_.wideWrites.size(), 1u);
  for (const std::wstring& piece : console_.wideWrites) {
    EXPECT_LE(piece.size(), 8192u);
    EXPECT_FALSE(piece.back() >= 0xD800 && piece.back() <= 0xDBFF);
  }
  EXPECT_EQ(Shown(), std::wstring(8191, L'a') + L"\U0001F3B9" + std::wstring(20000, L'b'));
}

}  // namespace
