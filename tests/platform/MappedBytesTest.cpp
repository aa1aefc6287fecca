// The bytes of a file on disk, held by mapping the file, at any offset, and
// a file cut short under them.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/mman.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <vector>

#include "base/Descriptor.h"
#include "platform/ReadOnlyFile.h"

namespace fs = std::filesystem;

namespace {

constexpr std::size_t Page = 4096;

// A file of three and a half pages, each byte telling its place.
std::string ThreePagesAndAHalf(const std::string& name) {
  const fs::path path = fs::temp_directory_path() / ("bankscriber-mapped-" + std::to_string(::getpid()) + "-" + name);
  std::vector<char> bytes(3 * Page + Page / 2);
  for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>(i * 7 % 251);
  std::ofstream(path, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  return path.string();
}

char At(std::size_t i) { return static_cast<char>(i * 7 % 251); }

}  // namespace

TEST(MappedBytes, HeldAtAnyOffsetAndOutliveTheOpenFile) {
  const std::string path = ThreePagesAndAHalf("offsets");
  struct Case {
    std::uint64_t offset;
    std::size_t count;
  };
  for (const Case& c : {Case{0, 1}, Case{0, 3 * Page + Page / 2}, Case{1, Page}, Case{Page - 1, 2},
                        Case{Page, Page}, Case{5000, 9000}, Case{3 * Page + Page / 2 - 1, 1}}) {
    SCOPED_TRACE(testing::Message() << c.offset << "+" << c.count);
    std::unique_ptr<FileBytes> bytes = DiskFiles().Open(path)->Hold(c.offset, c.count);
    ASSERT_TRUE(bytes);
    ASSERT_EQ(bytes->Data().size(), c.count);
    for (std::size_t i = 0; i < c.count; ++i) ASSERT_EQ(static_cast<char>(bytes->Data()[i]), At(c.offset + i)) << i;
    EXPECT_TRUE(bytes->Intact());
  }
  const std::unique_ptr<ReadOnlyFile> file = DiskFiles().Open(path);
  EXPECT_FALSE(file->Hold(3 * Page, Page));
  EXPECT_FALSE(file->Hold(4 * Page, 0));
  EXPECT_TRUE(file->Hold(3 * Page + Page / 2, 0));
  fs::remove(path);
}

// The pages the file lost read as zeros, the pages it kept as they were, and
// the bytes say they are no longer the file's.
TEST(MappedBytes, AFileCutShortUnderItsBytesGivesZerosNotABusError) {
  const std::string path = ThreePagesAndAHalf("cut");
  std::unique_ptr<FileBytes> bytes = DiskFiles().Open(path)->Hold(100, 3 * Page);
  ASSERT_TRUE(bytes);
  ASSERT_EQ(::truncate(path.c_str(), 2 * Page), 0);
  const std::span<const std::uint8_t> data = bytes->Data();
  for (std::size_t i = 0; i < data.size(); ++i)
    ASSERT_EQ(static_cast<char>(data[i]), 100 + i < 2 * Page ? At(100 + i) : '\0') << i;
  EXPECT_FALSE(bytes->Intact());
  fs::remove(path);
}

#if defined(__SANITIZE_ADDRESS__)
#define UNDER_ADDRESS_SANITIZER
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define UNDER_ADDRESS_SANITIZER
#endif
#endif

// A bus error in memory that is no held file's still goes where it went
// before: to the system, which ends the program, or to the address
// sanitizer's report.
TEST(MappedBytesDeathTest, ABusErrorElsewhereStillEndsTheProgram) {
  const std::string path = ThreePagesAndAHalf("elsewhere");
  const auto touchElsewhere = [&] {
    std::unique_ptr<FileBytes> held = DiskFiles().Open(path)->Hold(0, Page);
    const Descriptor file(::open(path.c_str(), O_RDONLY));
    auto* other = static_cast<volatile char*>(::mmap(nullptr, 3 * Page, PROT_READ, MAP_PRIVATE, file.get(), 0));
    if (::truncate(path.c_str(), Page) != 0) std::_Exit(4);
    std::_Exit(other[2 * Page] + held->Data()[0] == 42 ? 2 : 3);
  };
#ifdef UNDER_ADDRESS_SANITIZER
  EXPECT_EXIT(touchElsewhere(), testing::ExitedWithCode(1), "AddressSanitizer: BUS");
#else
  EXPECT_EXIT(touchElsewhere(), testing::KilledBySignal(SIGBUS), "");
#endif
  fs::remove(path);
}
