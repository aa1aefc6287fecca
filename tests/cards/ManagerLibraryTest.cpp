// Detection through the real loader: no library, a library without the
// entry, and the emulated manager library over a registry file.

#include <gtest/gtest.h>
#include <sys/inotify.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "FakeMachine.h"
#include "cards/Detection.h"
#include "platform/AweManager.h"
#include "registry/RegistryFile.h"
#include "platform/SharedLibrary.h"
#include "tests/support/FolderTest.h"

namespace {

namespace fs = std::filesystem;

// The machine the program runs on, with the manager library taken from a
// chosen folder rather than the test program's.
class MachineWithLibraryFrom : public Machine {
 public:
  // ThisMachine reads the registry file named by BANKSCRIBER_REGISTRY and throws if it is bad, so
  // a test must set that variable before it creates this object.
  explicit MachineWithLibraryFrom(std::string folder) : real_(ThisMachine()), folder_(std::move(folder)) {}
  std::unique_ptr<RegistryKey> LocalMachine() override { return real_->LocalMachine(); }
  std::unique_ptr<Library> OpenLibrary(const std::string& name) override { return LoadSharedLibrary(name, folder_); }
  std::optional<std::string> Environment(const std::string& name) override { return real_->Environment(name); }
  std::string SystemDirectory() override { return real_->SystemDirectory(); }
  std::optional<std::string> FindFile(const std::string& path) override { return real_->FindFile(path); }

 private:
  std::unique_ptr<Machine> real_;
  std::string folder_;
};

// Sets an environment variable for the length of a scope and then restores the old value, or
// removes the variable if there was none. Objects for the same variable have to end in reverse
// order, as nested scopes do, or a stale value comes back. The name is kept as a bare pointer and
// must outlive the object; the old value is copied before setenv can overwrite it.
class ScopedVariable {
 public:
  ScopedVariable(const char* name, const std::string& value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    setenv(name, value.c_str(), 1);
  }
  ~ScopedVariable() {
    if (old_) setenv(name_, old_->c_str(), 1);
    else unsetenv(name_);
  }

 private:
  const char* name_;
  std::optional<std::string> old_;
};

class ManagerLibrary : public FolderTest {
 protected:
  // As a member of the fixture it is set before each test body runs and restored after it. The
  // empty folder keeps files of the real system directory out of the results.
  ScopedVariable systemDirectory_{"BANKSCRIBER_SYSTEM_DIRECTORY", EMPTY_FOLDER};
};

TEST_F(ManagerLibrary, WithoutTheLibraryThereIsNoCardAndNoMessage) {
  MachineWithLibraryFrom machine(EMPTY_FOLDER);
  RecordingPrompt prompt;
  EXPECT_EQ(DetectCards(machine, prompt)->CardCount(), 0);
  EXPECT_TRUE(prompt.errors.empty());
}

TEST_F(ManagerLibrary, ALibraryWithoutTheEntryGivesNoCardsAndNoMessage) {
  const auto library = LoadSharedLibrary("AWEMAN32.DLL", NO_ENTRY_LIBRARY_FOLDER);
  ASSERT_NE(library, nullptr);
  // The library loads and only the entry is absent, which sets this case apart from the one above,
  // where nothing can be loaded.
  EXPECT_EQ(library->Find("AWEManager"), nullptr);
  MachineWithLibraryFrom machine(NO_ENTRY_LIBRARY_FOLDER);
  RecordingPrompt prompt;
  EXPECT_EQ(DetectCards(machine, prompt)->CardCount(), 0);
  EXPECT_TRUE(prompt.errors.empty());
}

// The demo setup: the synthesizer bank through SOUND's SFBANK folder (found
// though its name is in lower case), user banks at several numbers.
TEST_F(ManagerLibrary, TheEmulatedLibraryReportsTheDemoCards) {
  fs::create_directories(folder_ / "SFBANK");
  fs::create_symlink("/usr/share/sounds/sf2/TimGM6mb.sf2", folder_ / "SFBANK" / "synthgm.sf2");
  // Both variables come before the machine, whose constructor already reads the registry file.
  ScopedVariable registry("BANKSCRIBER_REGISTRY", BANKSCRIBER_SOURCE_DIR "/tests/data/demo.reg");
  ScopedVariable sound("SOUND", folder_.string());
  MachineWithLibraryFrom machine(EMULATED_LIBRARY_FOLDER);
  RecordingPrompt prompt;
  const std::string synth = folder_.string() + "/SFBANK/synthgm.sf2";
  // User banks are not sorted by number: 010 stands before 002, and 127 before 005.
  EXPECT_EQ(DetectCards(machine, prompt)->BanksText(),
            "AWE64 Gold\r\n"
            "  000 - " + synth + "\r\n"
            "  001 - /usr/share/sounds/sf2/FluidR3_GM.sf2\r\n"
            "  010 - /usr/share/sounds/sf2/Red_Zeppelin_4_LV2.sf2\r\n"
            "  002 - /usr/share/sounds/sf2/Black_Pearl_4_LV2.sf2\r\n"
            "AWE32\r\n"
            "  000 - " + synth + "\r\n"
            "  127 - /usr/share/sounds/sf2/Black_Pearl_4_LV2.sf2\r\n"
            "  005 - /usr/share/sounds/sf2/TimGM6mb.sf2\r\n");
  EXPECT_TRUE(prompt.errors.empty());
}

// A device without a settings key cannot be described and is left out; a
// name longer than its field is cut at 32 characters.
TEST_F(ManagerLibrary, TheEmulatedLibraryLeavesOutADeviceWithoutSettingsKey) {
  // Device 1 has no RegKey value and is the one left out. Device 2 takes its bank from the
  // Settings key directly below HKEY_LOCAL_MACHINE, and its name is cut after "thirty-t", the 32nd
  // character. The value name B3 gives bank 003.
  const std::string file = Write("cards.reg",
                                 "Windows Registry Editor Version 5.00\r\n\r\n"
                                 "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Bankscriber\\AWEMAN32\\0]\r\n"
                                 "\"DeviceName\"=\"First\"\r\n\"RegKey\"=\"One\"\r\n"
                                 "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Bankscriber\\AWEMAN32\\1]\r\n"
                                 "\"DeviceName\"=\"No key\"\r\n"
                                 "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Bankscriber\\AWEMAN32\\2]\r\n"
                                 "\"DeviceName\"=\"A name much longer than thirty-two characters\"\r\n"
                                 "\"RegKey\"=\"\"\r\n"
                                 "[HKEY_LOCAL_MACHINE\\One\\Settings\\UserBank]\r\n\"B3\"=\"/three.sf2\"\r\n"
                                 "[HKEY_LOCAL_MACHINE\\Settings]\r\n\"Synthesizer\"=\"0\"\r\n\"GM\"=\"/root.sf2\"\r\n");
  ScopedVariable registry("BANKSCRIBER_REGISTRY", file);
  MachineWithLibraryFrom machine(EMULATED_LIBRARY_FOLDER);
  RecordingPrompt prompt;
  EXPECT_EQ(DetectCards(machine, prompt)->BanksText(),
            "First\r\n  003 - /three.sf2\r\n"
            "A name much longer than thirty-t\r\n  000 - /root.sf2\r\n");
}

TEST_F(ManagerLibrary, TheEmulatedLibraryRefusesARecordThatIsTooSmall) {
  ScopedVariable registry("BANKSCRIBER_REGISTRY", BANKSCRIBER_SOURCE_DIR "/tests/data/demo.reg");
  const auto library = LoadSharedLibrary("AWEMAN32.DLL", EMULATED_LIBRARY_FOLDER);
  ASSERT_NE(library, nullptr);
  // Find returns an untyped address, so the cast alone decides how the function is called;
  // AweManagerEntry has to match the library's real signature.
  const auto manager = reinterpret_cast<AweManagerEntry>(library->Find("AWEManager"));
  ASSERT_NE(manager, nullptr);
  std::uint16_t count = 0;
  // Pointers travel as integers. The count's address is the third argument, whereas a description
  // call takes the device index there and the record's address fourth. A result of 0 means
  // success.
  EXPECT_EQ(manager(0, amGetDeviceCount, reinterpret_cast<std::uintptr_t>(&count), 0), 0u);
  EXPECT_EQ(count, 2);
  TAweDeviceInfo info{};
  // 100 is less than the 330 bytes of the full record. The library must refuse it and write
  // nothing, so the name is still empty from the initialization.
  SetRecordSize(info, 100);
  EXPECT_NE(manager(0, amGetDeviceInfo, 0, reinterpret_cast<std::uintptr_t>(&info)), 0u);
  EXPECT_EQ(info.DeviceName[0], '\0');
  SetRecordSize(info, 330);
  EXPECT_EQ(manager(0, amGetDeviceInfo, 1, reinterpret_cast<std::uintptr_t>(&info)), 0u);
  EXPECT_STREQ(info.DeviceName, "AWE32");
  // With two devices the valid indices are 0 and 1, so 2 must fail.
  EXPECT_NE(manager(0, amGetDeviceInfo, 2, reinterpret_cast<std::uintptr_t>(&info)), 0u);
}

// How often a file is opened while it is watched.
class OpenCounter {
 public:
  // Without IN_NONBLOCK the read in Opens would wait for another event once the queue is empty;
  // with it the read fails at once and ends the loop.
  explicit OpenCounter(const std::string& path) : fd_(inotify_init1(IN_NONBLOCK)) {
    // With the closes in between, no two opens in a row merge into one event.
    inotify_add_watch(fd_, path.c_str(), IN_OPEN | IN_CLOSE);
  }
  ~OpenCounter() { close(fd_); }
  // Reading removes the events from the queue, so each call counts the opens since the previous
  // call.
  int Opens() {
    int opens = 0;
    // The kernel fills the buffer with whole events of varying length, a header plus len bytes,
    // and the inner loop steps by that sum. The alignment is needed to read the headers in place.
    alignas(inotify_event) char buffer[4096];
    for (ssize_t size; (size = read(fd_, buffer, sizeof buffer)) > 0;)
      for (char* at = buffer; at < buffer + size; at += sizeof(inotify_event) + reinterpret_cast<inotify_event*>(at)->len)
        opens += (reinterpret_cast<inotify_event*>(at)->mask & IN_OPEN) != 0;
    return opens;
  }

 private:
  int fd_;
};

// Builds a registry file with devices numbered from 0. They all share one RegKey, and no settings
// are written for it, so the cards differ only in name.
std::string Devices(int count, const std::string& name) {
  std::string text = "REGEDIT4\n";
  for (int i = 0; i < count; ++i)
    text += "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Bankscriber\\AWEMAN32\\" + std::to_string(i) + "]\n\"DeviceName\"=\"" +
            name + std::to_string(i) + "\"\n\"RegKey\"=\"Card\"\n";
  return text;
}

// A detection asks the library once per device; the file is read by the
// program once and by the library once, and again only after it changed.
TEST_F(ManagerLibrary, ADetectionReadsTheRegistryFileOnceInTheLibrary) {
  const std::string file = Write("cards.reg", Devices(64, "Card "));
  ScopedVariable registry("BANKSCRIBER_REGISTRY", file);
  // This extra handle keeps the library loaded when a detection releases its own. Unloaded, it
  // would lose what it remembers of the file, and the counts below would test nothing.
  const auto library = LoadSharedLibrary("AWEMAN32.DLL", EMULATED_LIBRARY_FOLDER);  // held across detections
  // The watch starts after the file is written, so that first write is not counted.
  OpenCounter counter(file);
  RecordingPrompt prompt;
  {
    MachineWithLibraryFrom machine(EMULATED_LIBRARY_FOLDER);
    const auto cards = DetectCards(machine, prompt);
    ASSERT_EQ(cards->CardCount(), 64);
    EXPECT_EQ(cards->Cards()[63].entry.name, "Card 63");
  }
  // One open is the program's, made when the machine is created, and one the library's, although
  // the library is called for the count and for each of the 64 devices.
  EXPECT_EQ(counter.Opens(), 2);

  // A watch follows the file itself, not its name, so the count below relies on Write reusing the
  // existing file rather than putting a new one in its place.
  Write("cards.reg", Devices(3, "Renamed "));
  // A new machine is needed, because the program reads the file when the machine is created.
  MachineWithLibraryFrom machine(EMULATED_LIBRARY_FOLDER);
  const auto cards = DetectCards(machine, prompt);
  ASSERT_EQ(cards->CardCount(), 3);
  EXPECT_EQ(cards->Cards()[2].entry.name, "Renamed 2");
  EXPECT_EQ(counter.Opens(), 3);  // the rewrite, the program's read; the library's
}

TEST_F(ManagerLibrary, ABadRegistryFileIsReportedWithFileAndLine) {
  const std::string file = Write("bad.reg", "REGEDIT4\n\n\"Orphan\"=\"value\"\n");
  ScopedVariable registry("BANKSCRIBER_REGISTRY", file);
  try {
    ThisMachine();
    ADD_FAILURE() << "no exception";
  } catch (const RegistryFileError& e) {
    EXPECT_EQ(std::string(e.what()), "Registry file '" + file + "', line 3: a value before the first key");
  }
  // Covers the variable set above for the rest of the test; the two are undone in reverse order. A
  // file that is named but does not exist is an error, not an empty registry.
  ScopedVariable missing("BANKSCRIBER_REGISTRY", file + ".missing");
  EXPECT_THROW(ThisMachine(), RegistryFileError);
}

}  // namespace
