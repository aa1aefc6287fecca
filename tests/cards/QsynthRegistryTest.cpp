// Qsynth's settings on Windows, written as Qt's QSettings writes them (wide
// strings as REG_SZ, numbers as REG_DWORD, a subkey per group) into the real
// registry, with HKEY_CURRENT_USER pointed at a scratch key, then found by
// detection.

#include <gtest/gtest.h>
#include <windows.h>

#include <string>

#include "cards/SynthDetection.h"
#include "tests/support/CardEntries.h"
#include "tests/support/WideCallStubs.h"

namespace {

// A key of this process's own: ctest runs each test as a process of its own,
// side by side, in one Wine prefix.
const std::wstring Scratch = L"Software\\Bankscriber tests\\qsynth " + std::to_wstring(GetCurrentProcessId());

class QsynthRegistry : public testing::Test {
 protected:
  void SetUp() override {
    RegDeleteTreeW(HKEY_CURRENT_USER, Scratch.c_str());
    ASSERT_EQ(RegCreateKeyExW(HKEY_CURRENT_USER, Scratch.c_str(), 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &root_, nullptr),
              ERROR_SUCCESS);
  }
  void TearDown() override {
    RegOverridePredefKey(HKEY_CURRENT_USER, nullptr);
    RegCloseKey(root_);
    RegDeleteTreeW(HKEY_CURRENT_USER, Scratch.c_str());
  }

  // As Qt does it: the group's subkey below the application's key.
  void Set(const std::wstring& group, const wchar_t* name, DWORD type, const void* data, DWORD size) {
    HKEY key = nullptr;
    // Created under root_ and not under HKEY_CURRENT_USER, so writing needs no override.
    // RegCreateKeyExW also makes the missing keys on the way and opens a key that already exists.
    const std::wstring path = L"Software\\rncbc.org\\Qsynth" + (group.empty() ? L"" : L"\\" + group);
    ASSERT_EQ(RegCreateKeyExW(root_, path.c_str(), 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key, nullptr), ERROR_SUCCESS);
    ASSERT_EQ(RegSetValueExW(key, name, 0, type, static_cast<const BYTE*>(data), size), ERROR_SUCCESS);
    RegCloseKey(key);
  }
  void Text(const std::wstring& group, const wchar_t* name, const std::wstring& text) {
    // The size is in bytes and includes the closing zero: "mma" takes (3 + 1) * 2 = 8.
    Set(group, name, REG_SZ, text.c_str(), static_cast<DWORD>((text.size() + 1) * sizeof(wchar_t)));
  }
  // Signed, so that -1 can be stored; the DWORD then holds the same 32 bits, and detection is
  // expected to name it as '-1'.
  void Number(const std::wstring& group, const wchar_t* name, std::int32_t number) {
    Set(group, name, REG_DWORD, &number, sizeof number);
  }

  // Detection with HKEY_CURRENT_USER at the scratch key.
  SynthSearch Detect() {
    // The override holds for the whole process, so it spans just the detection. EXPECT is used
    // because ASSERT cannot stand in a function that returns a value.
    EXPECT_EQ(RegOverridePredefKey(HKEY_CURRENT_USER, root_), ERROR_SUCCESS);
    const std::unique_ptr<Machine> machine = ThisMachine();
    SynthSearch found = FindSynthCards(MachineSynthPlaces(*machine));
    RegOverridePredefKey(HKEY_CURRENT_USER, nullptr);
    return found;
  }

  HKEY root_ = nullptr;
};

TEST_F(QsynthRegistry, EnginesAndOffsetsAsQtWroteThem) {
  // Cyrillic, which no Western code page spells, read through the wide calls.
  const std::wstring odd = L"C:\\SF2\\\u0417\u0432\u0443\u043a \"a=b\" #1.sf2";
  Text(L"SoundFonts", L"SoundFont1", L"C:\\SF2\\GM.sf2");
  Number(L"SoundFonts", L"BankOffset1", 0);
  Text(L"SoundFonts", L"SoundFont2", odd);
  Number(L"SoundFonts", L"BankOffset2", 1);
  Text(L"SoundFonts", L"SoundFont3", L"@@C:\\SF2\\at.sf2");
  Text(L"Settings", L"MidiBankSelect", L"mma");
  Text(L"Engines", L"Engine1", L"Qsynth2");
  Text(L"Engine\\Qsynth2\\SoundFonts", L"SoundFont1", L"C:\\SF2\\Two.sf2");
  Number(L"Engine\\Qsynth2\\SoundFonts", L"BankOffset1", 16384);

  const SynthSearch found = Detect();
  EXPECT_EQ(found.errors, std::vector<std::string>{});
  ASSERT_GE(found.cards.size(), 2u);
  EXPECT_EQ(found.cards[0].card, (TCardEntry{"Qsynth: Qsynth1", {{0, "C:\\SF2\\GM.sf2"}, {1, "C:\\SF2\\\u0417\u0432\u0443\u043a \"a=b\" #1.sf2"},
                                                                 {0, "@C:\\SF2\\at.sf2"}}}));
  EXPECT_EQ(found.cards[0].bankSelect, BankSelectMode::Mma);
  EXPECT_EQ(found.cards[1].card, (TCardEntry{"Qsynth: Qsynth2", {{16384, "C:\\SF2\\Two.sf2"}}}));
  EXPECT_EQ(found.cards[1].bankSelect, BankSelectMode::Gm);
  EXPECT_EQ(found.cards[0].origin.source, "HKEY_CURRENT_USER\\Software\\rncbc.org\\Qsynth");
  EXPECT_TRUE(found.cards[0].origin.files.empty());
}

// Windows 95/98/ME answer the registry's wide calls as stubs: the ANSI ones
// read the values, whose letters of the code page come out as UTF-8.
TEST_F(QsynthRegistry, WithoutTheWideCallsTheCodePagesTextComesOutAsUtf8) {
  Text(L"SoundFonts", L"SoundFont1", L"C:\\SF2\\Caf\u00e9.sf2");
  Number(L"SoundFonts", L"BankOffset1", 2);
  TakeAwayWideCalls(FileCalls());
  const SynthSearch found = Detect();
  FileCalls() = WindowsFileCalls();
  ASSERT_GE(found.cards.size(), 1u);
  EXPECT_EQ(found.cards[0].card, (TCardEntry{"Qsynth: Qsynth1", {{2, "C:\\SF2\\Caf\u00e9.sf2"}}}));
}

TEST_F(QsynthRegistry, AMissingKeyIsNoErrorAndABadOffsetIsNamed) {
  SynthSearch found = Detect();
  EXPECT_EQ(found.errors, std::vector<std::string>{});
  // Checks names instead of an empty list, because cards of other synthesizers may be found here.
  for (const SynthCard& card : found.cards) EXPECT_FALSE(card.card.name.starts_with("Qsynth"));

  Text(L"SoundFonts", L"SoundFont1", L"C:\\SF2\\GM.sf2");
  Number(L"SoundFonts", L"BankOffset1", -1);
  found = Detect();
  EXPECT_EQ(found.errors, std::vector<std::string>{"HKEY_CURRENT_USER\\Software\\rncbc.org\\Qsynth, "
                                                   "SoundFonts/BankOffset1: bank offset '-1' is not a whole number "
                                                   "from 0 to 16384"});
}

}  // namespace
