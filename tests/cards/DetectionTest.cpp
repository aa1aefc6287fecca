// Card enumeration over an in-process manager library.

#include <gtest/gtest.h>

#include "FakeMachine.h"
#include "cards/Detection.h"

namespace {

// Each device's card key holds a synthesizer bank named after the device.
void AddCard(FakeMachine& machine, const std::string& key, const std::string& bank) {
  // With Synthesizer at 0, the path under GM is listed as bank 000, as the expected texts below
  // show.
  machine.registry->SetText(key + "\\Settings", "Synthesizer", "0");
  machine.registry->SetText(key + "\\Settings", "GM", bank);
}

// Most machines have no card software: that is no error.
TEST(Detection, WithoutTheLibraryFindsNoCardSilently) {
  FakeMachine machine;
  machine.hasLibrary = false;
  RecordingPrompt prompt;
  const auto cards = DetectCards(machine, prompt);
  EXPECT_EQ(cards->CardCount(), 0);
  EXPECT_TRUE(prompt.errors.empty());
}

TEST(Detection, WithoutTheEntryFindsNoCardSilentlyAndReleasesTheLibrary) {
  FakeMachine machine;
  machine.hasEntry = false;
  machine.manager.devices = {{"AWE64", "Card", 0}};
  RecordingPrompt prompt;
  EXPECT_EQ(DetectCards(machine, prompt)->CardCount(), 0);
  EXPECT_TRUE(prompt.errors.empty());
  // The library has to be open before its entry can be looked up, so this early way out must close
  // it as well.
  EXPECT_EQ(machine.librariesOpen, 0);
}

TEST(Detection, NoDeviceMeansNoDescriptionCall) {
  // First the manager writes a count of zero; then it writes none although a device exists. The
  // second round passes only if the caller's count starts at zero before the call.
  for (const bool writesCount : {true, false}) {
    FakeMachine machine;
    machine.manager.writesCount = writesCount;
    if (!writesCount) machine.manager.devices = {{"AWE64", "Card", 0}};  // would be reported if counted
    RecordingPrompt prompt;
    EXPECT_EQ(DetectCards(machine, prompt)->CardCount(), 0) << writesCount;
    EXPECT_TRUE(machine.manager.describedIndices.empty()) << writesCount;
  }
}

TEST(Detection, ADeviceThatCannotBeDescribedIsLeftOut) {
  FakeMachine machine;
  // Any result other than 0 marks a failed description, so the 5 drops only the second device,
  // although its banks are in the registry.
  machine.manager.devices = {{"First", "One", 0}, {"Second", "Two", 5}, {"Third", "Three", 0}};
  AddCard(machine, "One", "/one.sf2");
  AddCard(machine, "Two", "/two.sf2");
  AddCard(machine, "Three", "/three.sf2");
  RecordingPrompt prompt;
  const auto cards = DetectCards(machine, prompt);
  EXPECT_EQ(cards->BanksText(), "First\r\n  000 - /one.sf2\r\nThird\r\n  000 - /three.sf2\r\n");
  // The failure at index 1 must not end the loop: index 2 is still asked for.
  EXPECT_EQ(machine.manager.describedIndices, (std::vector<std::uint32_t>{0, 1, 2}));
  // The record size has to be 330 at every call, also at the one that follows a failure.
  EXPECT_EQ(machine.manager.recordSizes, (std::vector<std::uint16_t>{330, 330, 330}));
  EXPECT_EQ(machine.librariesOpen, 0);
}

TEST(Detection, TwoDevicesOfOneNameKeepTheirOwnBanks) {
  FakeMachine machine;
  // Banks are found through the device's registry key, not its name, so equal names must neither
  // merge the cards nor give both the same bank.
  machine.manager.devices = {{"AWE64 Gold", "One", 0}, {"AWE64 Gold", "Two", 0}};
  AddCard(machine, "One", "/one.sf2");
  AddCard(machine, "Two", "/two.sf2");
  RecordingPrompt prompt;
  EXPECT_EQ(DetectCards(machine, prompt)->BanksText(),
            "AWE64 Gold\r\n  000 - /one.sf2\r\nAWE64 Gold\r\n  000 - /two.sf2\r\n");
}

TEST(Detection, FullFieldsWithoutNulAreTakenWhole) {
  const std::string name(32, 'N');
  // 120 + 1 + 135 = 256 bytes fill the key field to its last byte, as 32 bytes do for the name. A
  // reader that looks for a closing NUL would run on into whatever follows the field.
  const std::string key = std::string(120, 'K') + "\\" + std::string(135, 'L');
  ASSERT_EQ(key.size(), 256u);
  FakeMachine machine;
  machine.manager.devices = {{name + "overflow", key + "overflow", 0}};  // the fake cuts at the field's end
  AddCard(machine, key, "/full.sf2");
  RecordingPrompt prompt;
  EXPECT_EQ(DetectCards(machine, prompt)->BanksText(), name + "\r\n  000 - /full.sf2\r\n");
}

// An exception of one card ends the whole detection: the cards found so far
// are dropped and the library is released.
TEST(Detection, AnExceptionEndsTheDetectionAndReleasesTheLibrary) {
  FakeMachine machine;
  machine.manager.devices = {{"Good", "One", 0}, {"Bad", "Two", 0}, {"Never", "Three", 0}};
  AddCard(machine, "One", "/one.sf2");
  // A DWORD stands where the path of a user bank is expected, which makes reading the second card
  // throw.
  machine.registry->SetValue("Two\\Settings\\UserBank", "B1", {RegDword, std::string(4, '\0')});
  RecordingPrompt prompt;
  try {
    DetectCards(machine, prompt);
    ADD_FAILURE() << "no exception";
  } catch (const ERegistryException& e) {
    EXPECT_STREQ(e.what(), "Registry key 'HKEY_LOCAL_MACHINE\\Two\\Settings\\UserBank', value 'B1': "
                           "Invalid data type for 'B1'");
  }
  EXPECT_EQ(machine.librariesOpen, 0);
  // The third device is not asked for, since the exception leaves the loop at index 1.
  EXPECT_EQ(machine.manager.describedIndices, (std::vector<std::uint32_t>{0, 1}));
  EXPECT_TRUE(prompt.errors.empty());
}

}  // namespace
