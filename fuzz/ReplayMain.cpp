// Runs a fuzz target once on each file named, or on each file of a folder
// named, as libFuzzer runs it on its corpus, so that the tests replay the
// corpus in every build. A fault aborts; a run that finds no file to replay,
// or a file it cannot read, fails.

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace {

bool Replay(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  if (!in.is_open() || in.bad()) {
    std::fprintf(stderr, "cannot read %s\n", file.string().c_str());
    return false;
  }
  std::printf("%s (%zu bytes)\n", file.string().c_str(), bytes.size());
  std::fflush(stdout);  // the name of the file stands before any fault it causes
  LLVMFuzzerTestOneInput(bytes.data(), bytes.size());
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  std::size_t replayed = 0;
  bool read = true;
  for (int a = 1; a < argc; ++a) {
    std::vector<std::filesystem::path> files;
    if (std::filesystem::is_directory(argv[a])) {
      for (const auto& entry : std::filesystem::directory_iterator(argv[a])) files.push_back(entry.path());
    } else {
      files.push_back(argv[a]);
    }
    for (const auto& file : files) {
      read = Replay(file) && read;
      ++replayed;
    }
  }
  std::printf("%zu files replayed\n", replayed);
  return read && replayed > 0 ? 0 : 1;
}
