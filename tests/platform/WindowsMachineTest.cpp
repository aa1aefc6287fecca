// The machine on Windows: the real registry (HKEY_LOCAL_MACHINE pointed at a
// scratch key), the environment, the system directory and the file test.

#include <gtest/gtest.h>
#include <windows.h>

#include <filesystem>
#include <string>

#include "platform/Machine.h"

namespace {

// A key of this process's own: test programs run side by side in one Wine
// prefix, and a key they shared would be deleted under another's feet.
const std::string ScratchKey = "Software\\Bankscriber tests\\machine " + std::to_string(GetCurrentProcessId());
// Points into ScratchKey's own buffer, which stays valid because that string is constant and is
// initialized before this line.
const char* const Scratch = ScratchKey.c_str();

// Creates the key with its missing parents, or opens it if it exists, so repeated calls add values
// to one key. The size is passed separately to allow data no ordinary text would have. A failed
// ASSERT leaves only this helper; the test itself runs on.
void SetValue(HKEY root, const char* key, const char* name, DWORD type, const void* data, DWORD size) {
  HKEY opened = nullptr;
  ASSERT_EQ(RegCreateKeyExA(root, key, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &opened, nullptr), ERROR_SUCCESS);
  ASSERT_EQ(RegSetValueExA(opened, name, 0, type, static_cast<const BYTE*>(data), size), ERROR_SUCCESS);
  RegCloseKey(opened);
}

// The size includes the terminating null, as the registry expects of text: "1" is stored as two
// bytes.
void SetText(HKEY root, const char* key, const char* name, const std::string& text, DWORD type = REG_SZ) {
  SetValue(root, key, name, type, text.c_str(), static_cast<DWORD>(text.size() + 1));
}

// HKEY_LOCAL_MACHINE is a fresh key below HKEY_CURRENT_USER while a test runs.
class WindowsMachine : public testing::Test {
 protected:
  // A key left by an earlier process with the same id is deleted first, so no old values show up.
  // The override comes last, as it needs the open handle, and holds for this process only.
  void SetUp() override {
    RegDeleteTreeA(HKEY_CURRENT_USER, Scratch);
    ASSERT_EQ(RegCreateKeyExA(HKEY_CURRENT_USER, Scratch, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &root_, nullptr),
              ERROR_SUCCESS);
    ASSERT_EQ(RegOverridePredefKey(HKEY_LOCAL_MACHINE, root_), ERROR_SUCCESS);
  }
  // The override ends before its key is closed and deleted, so HKEY_LOCAL_MACHINE is the real one
  // again by then.
  void TearDown() override {
    RegOverridePredefKey(HKEY_LOCAL_MACHINE, nullptr);
    RegCloseKey(root_);
    RegDeleteTreeA(HKEY_CURRENT_USER, Scratch);
  }

  HKEY root_ = nullptr;
  // Made with the fixture, before SetUp redirects the registry; the tests ask it for
  // LocalMachine() only afterwards.
  std::unique_ptr<Machine> machine_ = ThisMachine();
};

TEST_F(WindowsMachine, TextValuesAsDetectionReadsThem) {
  SetText(root_, "Card\\Settings", "Synthesizer", "1");
  SetText(root_, "Card\\Settings", "GS", "%SOUND%\\SFBANK\\GS.SF2", REG_EXPAND_SZ);
  const DWORD number = 7;
  SetValue(root_, "Card\\Settings", "Number", REG_DWORD, &number, sizeof number);
  // Zero bytes, not even a terminator: the reader must not count on finding one.
  SetValue(root_, "Card\\Settings", "Empty", REG_SZ, "", 0);
  // Four bytes: a, null, b and the literal's own null. Reading stops at the first null and gives
  // "a".
  SetValue(root_, "Card\\Settings", "Cut", REG_SZ, "a\0b", 4);

  TRegistry registry(machine_->LocalMachine());
  ASSERT_TRUE(registry.OpenKeyReadOnly("\\Card"));
  // Opened relative to Card, the current key, and in other letter case than it was written, since
  // registry names ignore case.
  ASSERT_TRUE(registry.OpenKeyReadOnly("settings"));
  EXPECT_EQ(registry.ReadString("Synthesizer"), "1");
  EXPECT_EQ(registry.ReadString("gs"), "%SOUND%\\SFBANK\\GS.SF2") << "expandable text stays unexpanded";
  EXPECT_EQ(registry.ReadString("Missing"), "");
  EXPECT_EQ(registry.ReadString("Empty"), "");
  EXPECT_EQ(registry.ReadString("Cut"), "a");
  EXPECT_THROW(registry.ReadString("Number"), ERegistryException);
  EXPECT_FALSE(registry.OpenKeyReadOnly("Nowhere"));
  EXPECT_EQ(registry.ReadString("Synthesizer"), "1") << "a failed open keeps the current key";
  EXPECT_EQ(ReadMachineText(*machine_, "Card\\Settings", "GS"), "%SOUND%\\SFBANK\\GS.SF2");
}

TEST_F(WindowsMachine, ValueNamesInEnumerationOrder) {
  for (const char* name : {"B2", "b10", "B1", "A-3"}) SetText(root_, "UserBank", name, name);
  TRegistry registry(machine_->LocalMachine());
  ASSERT_TRUE(registry.OpenKeyReadOnly("UserBank"));
  std::vector<std::string> expected;
  HKEY key = nullptr;
  // The expected order is read from the registry itself, as the system promises no sorted one.
  ASSERT_EQ(RegOpenKeyExA(root_, "UserBank", 0, KEY_READ, &key), ERROR_SUCCESS);
  char name[64];
  // The call takes the buffer's size in length and returns the name's length there, so each round
  // must reset it. Left at 2 after "B2", it would be too small for "b10" and end the loop early.
  for (DWORD i = 0, length = sizeof name; RegEnumValueA(key, i, name, &length, nullptr, nullptr, nullptr, nullptr) ==
                                          ERROR_SUCCESS;
       ++i, length = sizeof name)
    expected.emplace_back(name, length);
  RegCloseKey(key);
  EXPECT_EQ(expected.size(), 4u);
  EXPECT_EQ(registry.GetValueNames(), expected);
}

TEST_F(WindowsMachine, EnvironmentSystemDirectoryAndFileTest) {
  SetEnvironmentVariableA("SOUND", "C:\\SB16");
  EXPECT_EQ(machine_->Environment("SOUND"), "C:\\SB16");
  // A null value removes the variable, which must read as nullopt and not as empty text.
  SetEnvironmentVariableA("SOUND", nullptr);
  EXPECT_EQ(machine_->Environment("SOUND"), std::nullopt);

  const std::string system = machine_->SystemDirectory();
  char expected[MAX_PATH];
  ASSERT_GT(GetSystemDirectoryA(expected, MAX_PATH), 0u);
  EXPECT_EQ(system, expected);
  EXPECT_EQ(machine_->FindFile(system), system) << "a directory counts as found";
  EXPECT_EQ(machine_->FindFile(system + "\\kernel32.dll"), system + "\\kernel32.dll");
  EXPECT_EQ(machine_->FindFile(system + "\\NOSUCH.SF2"), std::nullopt);
}

TEST_F(WindowsMachine, TheManagerLibraryThatIsNotThereDoesNotLoad) {
  EXPECT_EQ(machine_->OpenLibrary("BANKSCRIBER-NOSUCH.DLL"), nullptr);
  // KERNEL32.DLL is loaded in every Windows program, so this half does not depend on what the
  // machine has installed.
  const std::unique_ptr<Library> kernel = machine_->OpenLibrary("KERNEL32.DLL");
  ASSERT_NE(kernel, nullptr);
  EXPECT_NE(kernel->Find("GetSystemDirectoryA"), nullptr);
  EXPECT_EQ(kernel->Find("AWEManager"), nullptr);
}

}  // namespace
