// Bank discovery of one card over an in-memory registry and file set.

#include <gtest/gtest.h>

#include <cctype>
#include <typeindex>
#include <utility>

#include "FakeMachine.h"
#include "cards/BankDiscovery.h"
#include "platform/IntegerText.h"
#include "platform/SystemConventions.h"

namespace {

using Banks = std::vector<std::pair<std::int32_t, std::string>>;

// One value to set before the run; its key is a path below the root, not below the card.
struct Value {
  std::string key;
  std::string name;
  RegistryValue value;
};

RegistryValue Text(const std::string& text) { return {RegSz, text + '\0'}; }
RegistryValue Expandable(const std::string& text) { return {RegExpandSz, text + '\0'}; }
// The four bytes in the machine's own order. The cases that use it depend on the type alone, so
// the order does not matter to them.
RegistryValue Dword(std::uint32_t n) { return {RegDword, std::string(reinterpret_cast<const char*>(&n), 4)}; }

// Paths of the card that the cases use by default. They keep their backslashes on every system, as
// registry paths do not go through Native.
const std::string Settings = "Card\\Settings";
const std::string UserBank = "Card\\Settings\\UserBank";
// A path as the machine writes it: the program joins folders and files with
// the system's separator.
std::string Native(std::string path) {
  for (char& c : path)
    if (c == '/') c = PathSeparator;
  return path;
}

// Within one file such strings are initialised in the order they are written, so this one and
// those above must stay before the case tables built from them.
const std::string System = Native("/windows/system");

// One run of ReadBanks: the machine it meets and the banks it must deliver, as number and path in
// their order. No sound means that SOUND is not set, which is another case than an empty one. An
// empty tested list demands that no file is tested at all, while a missing one leaves the tests
// unchecked.
struct DiscoveryCase {
  const char* what;
  std::vector<Value> registry;
  std::optional<std::string> sound;
  std::set<std::string> files;
  Banks banks;
  std::optional<std::vector<std::string>> tested = std::nullopt;  // checked when given
  std::string cardKey = "Card";
};

// A case's description as a test name: its words run together.
std::string CaseName(const char* what) {
  // Test names may hold only letters, digits and underscores and must differ within a suite, so
  // two descriptions must differ in more than blanks and punctuation. "an empty SOUND is as good
  // as none" becomes AnEmptySOUNDIsAsGoodAsNone.
  std::string name;
  bool upper = true;
  for (const char* c = what; *c; ++c) {
    // The cast is needed because the character functions are undefined for a negative char other
    // than EOF.
    if (std::isalnum(static_cast<unsigned char>(*c))) {
      name += upper ? static_cast<char>(std::toupper(static_cast<unsigned char>(*c))) : *c;
      upper = false;
    } else {
      upper = true;
    }
  }
  return name;
}

Banks Delivered(const std::vector<TBankEntry>& banks) {
  Banks result;
  for (const TBankEntry& bank : banks) result.emplace_back(bank.number, bank.path);
  return result;
}

void Fill(FakeMachine& machine, const std::vector<Value>& values, const std::optional<std::string>& sound) {
  // The key exists even when a case sets no value below it, so Card can be opened in each case.
  // Cases about a key that does not open name another one, such as Missing.
  machine.registry->CreateKey("Card");
  // Set in the order given, which is the order the tree enumerates them in, so a case can put them
  // out of text order.
  for (const Value& value : values) machine.registry->SetValue(value.key, value.name, value.value);
  if (sound) machine.environment["SOUND"] = *sound;
  machine.systemDirectory = System;
}

// With the leading separator these are 300 characters.
const std::string LongSound = Native("/") + std::string(299, 's');

// The setting picks a value and a file name: 0 GM and SYNTHGM, 1 GS and SYNTHGS, 3 USER and
// SYNTHUSR, while 2 looks for SYNTHMT. Without a path in the registry the disk is searched: SFBANK
// below SOUND, then the system directory, .SBK before .SF2 in each, then the same for SYNTHGM, up
// to the first file found. That bank gets number 0. A user bank's number is its name without the
// first character, so B$10 gives 16, and the names are sorted as text, so B10 comes before B2.
const DiscoveryCase discoveryCases[] = {
    {"a named synthesizer bank is taken without a file test",
     {{Settings, "Synthesizer", Text("1")}, {Settings, "GS", Text("/no/such/GS.SF2")}},
     std::nullopt, {}, {{0, "/no/such/GS.SF2"}}, std::vector<std::string>{}},
    {"the SFBANK folder's .SF2 comes before the system directory's .SBK",
     {{Settings, "Synthesizer", Text("1")}, {Settings, "GS", Text("")}},
     Native("/snd"), {Native("/snd/SFBANK/SYNTHGS.SF2"), System + Native("/SYNTHGS.SBK")},
     {{0, Native("/snd/SFBANK/SYNTHGS.SF2")}},
     std::vector<std::string>{Native("/snd/SFBANK/SYNTHGS.SBK"), Native("/snd/SFBANK/SYNTHGS.SF2")}},
    {"setting 2 falls back to SYNTHGM on disk, not to the GM value",
     {{Settings, "Synthesizer", Text("2")}, {Settings, "GM", Text("/registry/GM.SF2")}},
     std::nullopt, {System + Native("/SYNTHGM.SBK")}, {{0, System + Native("/SYNTHGM.SBK")}},
     std::vector<std::string>{System + Native("/SYNTHMT.SBK"), System + Native("/SYNTHMT.SF2"),
                              System + Native("/SYNTHGM.SBK")}},
    {"without Settings the system directory's SYNTHGM.SF2 is found",
     {}, std::nullopt, {System + Native("/SYNTHGM.SF2")}, {{0, System + Native("/SYNTHGM.SF2")}}},
    {"only the first character of the setting counts",
     {{Settings, "Synthesizer", Text("1xyz")}, {Settings, "GS", Text("/gs.sf2")}, {Settings, "GM", Text("/gm.sf2")}},
     std::nullopt, {}, {{0, "/gs.sf2"}}},
    {"a SOUND value ending in a separator gives two in a row",
     {}, Native("/snd/"), {Native("/snd//SFBANK/SYNTHGM.SBK")}, {{0, Native("/snd//SFBANK/SYNTHGM.SBK")}},
     std::vector<std::string>{Native("/snd//SFBANK/SYNTHGM.SBK")}},
    {"eight candidates at most, in order, then no synthesizer bank",
     {{Settings, "Synthesizer", Text("3")}}, Native("/snd"), {}, {},
     std::vector<std::string>{Native("/snd/SFBANK/SYNTHUSR.SBK"), Native("/snd/SFBANK/SYNTHUSR.SF2"),
                              System + Native("/SYNTHUSR.SBK"), System + Native("/SYNTHUSR.SF2"),
                              Native("/snd/SFBANK/SYNTHGM.SBK"), Native("/snd/SFBANK/SYNTHGM.SF2"),
                              System + Native("/SYNTHGM.SBK"), System + Native("/SYNTHGM.SF2")}},
    {"an empty SOUND is as good as none",
     {}, "", {}, {}, std::vector<std::string>{System + Native("/SYNTHGM.SBK"), System + Native("/SYNTHGM.SF2")}},
    {"a SOUND value of 300 characters is used whole",
     {}, LongSound, {LongSound + Native("/SFBANK/SYNTHGM.SF2")}, {{0, LongSound + Native("/SFBANK/SYNTHGM.SF2")}}},
    {"a setting outside 0 to 3 reads GM",
     {{Settings, "Synthesizer", Text("7")}, {Settings, "GM", Text("/gm.sf2")}, {Settings, "GS", Text("/gs.sf2")}},
     std::nullopt, {}, {{0, "/gm.sf2"}}},
    {"a setting outside 0 to 3 searches SYNTHGM once",
     {{Settings, "Synthesizer", Text("X")}}, std::nullopt, {}, {},
     std::vector<std::string>{System + Native("/SYNTHGM.SBK"), System + Native("/SYNTHGM.SF2")}},
    {"user banks without a synthesizer bank take positions from 0",
     {{UserBank, "B1", Text("/a.sf2")}, {UserBank, "B2", Text("/b.sf2")}, {UserBank, "B3", Text("/c.sf2")}},
     std::nullopt, {}, {{1, "/a.sf2"}, {2, "/b.sf2"}, {3, "/c.sf2"}}},
    {"user banks follow the synthesizer bank",
     {{Settings, "Synthesizer", Text("0")}, {Settings, "GM", Text("/gm.sf2")}, {UserBank, "B5", Text("/a.sf2")},
      {UserBank, "B7", Text("/b.sf2")}, {UserBank, "B9", Text("/c.sf2")}},
     std::nullopt, {}, {{0, "/gm.sf2"}, {5, "/a.sf2"}, {7, "/b.sf2"}, {9, "/c.sf2"}}},
    {"user banks come in text order ignoring case",
     {{UserBank, "B2", Text("/2")}, {UserBank, "B10", Text("/10")}, {UserBank, "a7", Text("/7")},
      {UserBank, "B1", Text("/1")}},
     std::nullopt, {}, {{7, "/7"}, {1, "/1"}, {10, "/10"}, {2, "/2"}}},
    {"bank numbers in every accepted form",
     {{UserBank, "B$10", Text("/hex")}, {UserBank, "B-1", Text("/minus")}, {UserBank, "Bx7f", Text("/x")},
      {UserBank, "B 12", Text("/blank")}},
     std::nullopt, {}, {{12, "/blank"}, {16, "/hex"}, {-1, "/minus"}, {127, "/x"}}},
    {"a name's first character is dropped whole, also outside ASCII",
     {{UserBank, "\xC3\x89" "5", Text("/e.sf2")}}, std::nullopt, {}, {{5, "/e.sf2"}}},
    {"an empty user bank path is kept",
     {{UserBank, "B4", Text("")}}, std::nullopt, {}, {{4, ""}}},
    {"an expandable path stays unexpanded",
     {{UserBank, "B3", Expandable("%SystemRoot%\\SFBANK\\X.SF2")}},
     std::nullopt, {}, {{3, "%SystemRoot%\\SFBANK\\X.SF2"}}},
    {"UserBank below the card's Settings, not below the card key",
     {{Settings, "Synthesizer", Text("0")}, {Settings, "GM", Text("/gm.sf2")}, {"Card\\UserBank", "B1", Text("/wrong")},
      {UserBank, "B2", Text("/right")}},
     std::nullopt, {}, {{0, "/gm.sf2"}, {2, "/right"}}},
    {"without Settings, UserBank below the card key",
     {{"Card\\UserBank", "B2", Text("/u.sf2")}}, std::nullopt, {}, {{2, "/u.sf2"}}},
    {"a card key that does not open reads Settings below the root",
     {{"Settings", "GM", Text("/root.sf2")}, {"Settings", "Synthesizer", Text("0")},
      {"Settings\\UserBank", "B1", Text("/root-user.sf2")}, {UserBank, "B9", Text("/card")}},
     std::nullopt, {}, {{0, "/root.sf2"}, {1, "/root-user.sf2"}}, std::nullopt, "Missing"},
    {"with neither key, UserBank below the root",
     {{"UserBank", "B8", Text("/top.sf2")}}, std::nullopt, {}, {{8, "/top.sf2"}}, std::nullopt, "Missing"},
    {"an empty card key opens the root itself",
     {{"Settings", "Synthesizer", Text("0")}, {"Settings", "GM", Text("/root.sf2")},
      {"Settings\\UserBank", "B1", Text("/root-user.sf2")}},
     std::nullopt, {}, {{0, "/root.sf2"}, {1, "/root-user.sf2"}}, std::nullopt, ""},
};

// GoogleTest finds this by the argument's namespace and prints the description; without it a
// failing case would show as raw bytes.
void PrintTo(const DiscoveryCase& c, std::ostream* out) { *out << c.what; }

class Discovery : public testing::TestWithParam<DiscoveryCase> {};

TEST_P(Discovery, DeliversTheBanks) {
  const DiscoveryCase& c = GetParam();
  SCOPED_TRACE(c.what);
  FakeMachine machine;
  Fill(machine, c.registry, c.sound);
  // Registry, environment and files must be in place before ReadBanks runs, and the list of tested
  // paths is looked at after it.
  machine.files = c.files;
  EXPECT_EQ(Delivered(ReadBanks(machine, c.cardKey)), c.banks);
  if (c.tested) {
    // Compares the order as well, and so also shows that the search stops at the first file found.
    EXPECT_EQ(machine.tested, *c.tested);
  }
}

// The last argument names each case by its description instead of its index, so a single one can
// be picked by a filter.
INSTANTIATE_TEST_SUITE_P(Cases, Discovery, testing::ValuesIn(discoveryCases),
                         [](const auto& info) { return CaseName(info.param.what); });

// A registry that must end ReadBanks with an exception of just this class and text.
struct FailureCase {
  const char* what;
  std::vector<Value> registry;
  // Wraps the type_info of typeid, which can't itself be copied into a table row.
  std::type_index type;
  std::string message;
  std::string cardKey = "Card";
};

// One bad value ends the detection of every card, so the message names the
// key and the value it comes from.
const std::string InUserBank = "Registry key 'HKEY_LOCAL_MACHINE\\Card\\Settings\\UserBank', ";
const std::string InSettings = "Registry key 'HKEY_LOCAL_MACHINE\\Card\\Settings', ";

// Each row has one bad value. What follows the first character of a user bank's name must be a
// number: B leaves an empty text, and B2147483648 is one more than 32 signed bits hold. A good B1
// before a bad B5 does not save the run. The last two rows move the key: with \Gone\, which does
// not open, Settings is taken from the root, and a card without Settings has its own UserBank
// read, so the messages name those paths.
const FailureCase failureCases[] = {
    {"a one-character user bank name", {{UserBank, "B", Text("/x")}}, typeid(EConvertError),
     InUserBank + "value 'B': '' is not a valid integer value"},
    {"the default value of UserBank", {{UserBank, "", Text("/x")}}, typeid(EConvertError),
     InUserBank + "default value: '' is not a valid integer value"},
    {"a name that is no number", {{UserBank, "Bten", Text("/x")}}, typeid(EConvertError),
     InUserBank + "value 'Bten': 'ten' is not a valid integer value"},
    {"a number beyond 32 bits", {{UserBank, "B2147483648", Text("/x")}}, typeid(EConvertError),
     InUserBank + "value 'B2147483648': '2147483648' is not a valid integer value"},
    {"a user bank stored as a number", {{UserBank, "B1", Text("/x")}, {UserBank, "B5", Dword(5)}},
     typeid(ERegistryException), InUserBank + "value 'B5': Invalid data type for 'B5'"},
    {"a synthesizer setting stored as a number", {{Settings, "Synthesizer", Dword(0)}}, typeid(ERegistryException),
     InSettings + "value 'Synthesizer': Invalid data type for 'Synthesizer'"},
    {"a synthesizer bank path stored as binary",
     {{Settings, "Synthesizer", Text("3")}, {Settings, "USER", {RegBinary, "/x"}}}, typeid(ERegistryException),
     InSettings + "value 'USER': Invalid data type for 'USER'"},
    {"a user bank below a card key that does not open", {{"Settings\\UserBank", "Bx", Text("/x")}},
     typeid(EConvertError),
     "Registry key 'HKEY_LOCAL_MACHINE\\Settings\\UserBank', value 'Bx': 'x' is not a valid integer value",
     "\\Gone\\"},
    {"a user bank below a card key without settings", {{"Card\\UserBank", "B1", Dword(1)}},
     typeid(ERegistryException), "Registry key 'HKEY_LOCAL_MACHINE\\Card\\UserBank', value 'B1': Invalid data type for 'B1'"},
};

void PrintTo(const FailureCase& c, std::ostream* out) { *out << c.what; }

class Failure : public testing::TestWithParam<FailureCase> {};

TEST_P(Failure, EndsWithTheException) {
  const FailureCase& c = GetParam();
  FakeMachine machine;
  Fill(machine, c.registry, std::nullopt);
  try {
    ReadBanks(machine, c.cardKey);
    // Reached only when nothing was thrown, which would otherwise pass unnoticed.
    ADD_FAILURE() << c.what << ": no exception";
  } catch (const std::exception& e) {
    // typeid of the reference gives the class actually thrown, so a derived class fails here,
    // where EXPECT_THROW would accept it.
    EXPECT_EQ(std::type_index(typeid(e)), c.type) << c.what;
    // The message is a std::string, so the texts are compared and not the pointers.
    EXPECT_EQ(e.what(), c.message) << c.what;
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, Failure, testing::ValuesIn(failureCases),
                         [](const auto& info) { return CaseName(info.param.what); });

// A synthesizer bank and user banks up to the card's 256 fit; one more ends
// the detection rather than dropping a bank.
TEST(BankLimit, TwoHundredFiftySixFitAndOneMoreFails) {
  FakeMachine machine;
  Fill(machine, {{Settings, "Synthesizer", Text("0")}, {Settings, "GM", Text("/gm.sf2")}}, std::nullopt);
  // With the GM bank that makes 256. B99 is last in text order, so number 99 ends up at position
  // 255.
  for (int n = 1; n <= 255; ++n) machine.registry->SetText(UserBank, "B" + std::to_string(n), "/" + std::to_string(n));
  const std::vector<TBankEntry> banks = ReadBanks(machine, "Card");
  // Ends the test on another size, as position 255 is read below.
  ASSERT_EQ(banks.size(), 256u);
  EXPECT_EQ(banks.front().path, "/gm.sf2");
  EXPECT_EQ(CardInventory({{"Card", banks}}).Cards()[0].entry.banks[255].number, banks.back().number);

  machine.registry->SetText(UserBank, "B256", "/256");
  try {
    ReadBanks(machine, "Card");
    ADD_FAILURE() << "257 banks were accepted";
  } catch (const ETooManyBanks& e) {
    // Both are C strings, which EXPECT_EQ would compare by address. An exception of another class
    // is not caught here and fails the test.
    EXPECT_STREQ(e.what(), "The card at 'Card' has more than 256 banks");
  }
}

}  // namespace
