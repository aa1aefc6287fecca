// Times the document build of real SoundFonts against the least a program
// must do to reach their preset data, side by side in one run, and measures
// allocations, page faults, peak memory and the bytes the build reads.
//
//   bench_build [--reps N] [--cli PATH]  the whole benchmark; with the command
//                                     line program, its peak memory too
//   bench_build --programs N --cli PATH [--compare PATH]
//                                     only the whole programs' wall time, N
//                                     interleaved rounds, another build of the
//                                     command line program beside it
//   bench_build --peak read FILE      (internal) one minimal read, printing VmHWM before and after
//   bench_build --peak build MODE FILE (internal) one build, the same
//   bench_build --usage PROGRAM ARGS... (internal) runs it, printing its page faults and peak KB
//   bench_build --loop MODE FILE N    N builds, for a profiler
//   bench_build --write-levels 0|1 FILE  writes the smaller or the larger
//                                        bank of overlapping index ranges
//   bench_build --write KIND FILE     writes a generated bank: worst, overlapping or notes

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <ctime>
#include <cstdlib>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <new>
#include <string>
#include <vector>

#include "bench/MinimalRead.h"
#include "bench/WorstCase.h"
#include "ins/DocumentBuilder.h"

// Every allocation through operator new is counted, to show how many a build makes.
namespace {
std::atomic<std::uint64_t> allocations{0};
}  // namespace

void* operator new(std::size_t size) {
  allocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

extern char** environ;

namespace {

const char* const RealFiles[] = {"/usr/share/sounds/sf2/FluidR3_GM.sf2", "/usr/share/sounds/sf2/TimGM6mb.sf2",
                                 "/usr/share/sounds/sf2/Black_Pearl_4_LV2.sf2",
                                 "/usr/share/sounds/sf2/Red_Zeppelin_4_LV2.sf2"};

class Unattended : public Prompt {
 public:
  Reply AskYesAbort(const std::string& message) override {
    std::fprintf(stderr, "unexpected question: %s\n", message.c_str());
    return Reply::Yes;
  }
  void ShowError(const std::string& message) override { std::fprintf(stderr, "error: %s\n", message.c_str()); }
};

// Counts the bytes the build reads through the file layer.
class CountingFiles : public FileOpener {
 public:
  std::unique_ptr<ReadOnlyFile> Open(const std::string& path) const override {
    auto file = DiskFiles().Open(path);
    return file ? std::make_unique<Counted>(std::move(file), bytesRead, reads) : nullptr;
  }
  mutable std::uint64_t bytesRead = 0, reads = 0;

 private:
  class Counted : public ReadOnlyFile {
   public:
    Counted(std::unique_ptr<ReadOnlyFile> file, std::uint64_t& bytes, std::uint64_t& reads)
        : file_(std::move(file)), bytes_(bytes), reads_(reads) {}
    std::uint64_t Size() const override { return file_->Size(); }
    bool ReadAt(std::uint64_t offset, void* into, std::size_t count) override {
      ++reads_;
      const bool read = file_->ReadAt(offset, into, count);
      if (read) bytes_ += count;
      return read;
    }

   private:
    std::unique_ptr<ReadOnlyFile> file_;
    std::uint64_t &bytes_, &reads_;
  };
};

// One card with the file loaded at bank 0, built in one mode (0, 1 or 2).
std::string Build(const std::string& path, int mode, const FileOpener& files = DiskFiles()) {
  const std::vector<TCardEntry> cards{{"Bench Card", {{0, path}}}};
  Unattended prompt;
  DocumentBuilder document(cards, prompt, files);
  return document.Build(static_cast<NoteNameMode>(mode));
}

// Drops the file's pages from the page cache, so that the next read goes to the disk.
void Evict(const std::string& path) {
  const int fd = ::open(path.c_str(), O_RDONLY);
  if (fd < 0) return;
  ::fdatasync(fd);
  ::posix_fadvise(fd, 0, 0, POSIX_FADV_DONTNEED);
  ::close(fd);
}

// The processor time work takes: on a machine shared with other work, wall
// time mostly measures the others. Reads from the disk are waited for, not
// computed, so the cold runs take wall time.
double Seconds(const std::function<void()>& work, clockid_t clock = CLOCK_PROCESS_CPUTIME_ID) {
  timespec start{}, end{};
  ::clock_gettime(clock, &start);
  work();
  ::clock_gettime(clock, &end);
  return static_cast<double>(end.tv_sec - start.tv_sec) + static_cast<double>(end.tv_nsec - start.tv_nsec) * 1e-9;
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  const std::size_t n = values.size();
  return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

long HighWaterKb() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);)
    if (line.rfind("VmHWM:", 0) == 0) return std::stol(line.substr(6));
  return -1;
}

// A shell command that runs this program with the internal flag and args.
std::string SelfCommand(const char* flag, const std::vector<std::string>& args) {
  // Appended piece by piece: g++ 12 warns falsely of "'" + std::string.
  std::string command = "'";
  command += std::filesystem::read_symlink("/proc/self/exe").string();
  command.append("' ").append(flag);
  for (const std::string& arg : args) command.append(" '").append(arg).append("'");
  return command;
}

// The peak memory of one case, measured in a fresh process of its own.
long PeakKb(const std::vector<std::string>& args) {
  const std::string command = SelfCommand("--peak", args);
  FILE* child = ::popen(command.c_str(), "r");
  long before = -1, after = -1;
  if (!child || std::fscanf(child, "%ld %ld", &before, &after) != 2) after = -1;
  if (child) ::pclose(child);
  return after < 0 ? -1 : after - before;
}

int PeakCase(int argc, char** argv) {
  const std::string what = argv[2];
  const long before = HighWaterKb();
  std::size_t kept = 0;
  if (what == "read" && argc == 4) kept = ReadPresetData(argv[3]).size;
  else if (what == "build" && argc == 5) kept = Build(argv[4], std::stoi(argv[3])).size();
  else return 2;
  std::printf("%ld %ld %zu\n", before, HighWaterKb(), kept);
  return 0;
}

long PageFaults() {
  rusage usage{};
  ::getrusage(RUSAGE_SELF, &usage);
  return usage.ru_minflt + usage.ru_majflt;
}

// The resources of a program run to its end; ru_maxrss -1 when it failed.
rusage ProgramUsage(const std::vector<std::string>& args) {
  std::vector<char*> argv;
  for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
  argv.push_back(nullptr);
  rusage usage{};
  usage.ru_maxrss = -1;
  pid_t pid = 0;
  posix_spawn_file_actions_t actions;
  ::posix_spawn_file_actions_init(&actions);
  ::posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  const bool spawned = ::posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) == 0;
  ::posix_spawn_file_actions_destroy(&actions);
  int status = 0;
  if (!spawned || ::wait4(pid, &status, 0, &usage) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
    usage.ru_maxrss = -1;
  return usage;
}

struct Subject {
  std::string name, path;
  std::size_t presetData = 0;
  std::uint64_t fileSize = 0;
};

constexpr int Modes = 3;
constexpr int MultiMode = 2;  // the number of mode multi
const char* const ModeNames[Modes] = {"drums", "auto", "multi"};

// Times the minimal read and the build in each mode, interleaved, with the
// page cache warm or with the file's pages dropped before every run.
void TimeSideBySide(const std::vector<Subject>& subjects, int reps, bool cold) {
  // times[subject][0] is the minimal read, [1 + mode] the build in that mode.
  std::vector<std::vector<std::vector<double>>> times(subjects.size(), std::vector<std::vector<double>>(1 + Modes));
  std::vector<std::size_t> output(subjects.size());
  std::size_t sink = 0;
  for (int rep = -1; rep < reps; ++rep)  // rep -1 warms up and is not counted
    for (std::size_t s = 0; s < subjects.size(); ++s)
      for (int c = 0; c < 1 + Modes; ++c) {
        if (cold) Evict(subjects[s].path);
        std::size_t size = 0;
        const double t = Seconds(
            [&] { size = c == 0 ? ReadPresetData(subjects[s].path).size : Build(subjects[s].path, c - 1).size(); },
            cold ? CLOCK_MONOTONIC : CLOCK_PROCESS_CPUTIME_ID);
        sink += size;
        if (c == 1 + MultiMode) output[s] = size;
        if (rep >= 0) times[s][c].push_back(t);
      }

  std::printf("\n%s, median of %d interleaved repetitions, page cache %s (checksum %zu)\n",
              cold ? "Wall time" : "Processor time", reps,
              cold ? "COLD (file's pages dropped before every run)" : "warm", sink);
  std::printf("%-24s %9s %9s %9s  %-6s %9s %7s %10s %10s\n", "file", "pdta KB", "out KB", "read ms", "mode",
              "build ms", "ratio", "read ns/B", "build ns/B");
  for (std::size_t s = 0; s < subjects.size(); ++s) {
    const double read = Median(times[s][0]);
    const double bytes = static_cast<double>(subjects[s].presetData);
    for (int mode = 0; mode < Modes; ++mode) {
      const double build = Median(times[s][1 + mode]);
      std::printf("%-24s %9.1f %9.1f %9.3f  %-6s %9.3f %7.1f %10.2f %10.2f\n", subjects[s].name.c_str(), bytes / 1024,
                  static_cast<double>(output[s]) / 1024, read * 1e3, ModeNames[mode], build * 1e3, build / read,
                  read * 1e9 / bytes, build * 1e9 / bytes);
    }
  }
  std::printf("(out KB: the document in mode multi; ns/B: per byte of preset data)\n");
}

void MeasurePeaks(const std::vector<Subject>& subjects) {
  std::printf("\nPeak memory above the process's start (VmHWM delta, one fresh process per case)\n");
  std::printf("%-24s %10s %10s %10s %10s %10s\n", "file", "pdta KB", "read KB", "drums KB", "auto KB", "multi KB");
  for (const Subject& s : subjects) {
    std::printf("%-24s %10zu %10ld", s.name.c_str(), s.presetData / 1024, PeakKb({"read", s.path}));
    for (int mode = 0; mode < Modes; ++mode) std::printf(" %10ld", PeakKb({"build", std::to_string(mode), s.path}));
    std::printf("\n");
  }
}

// The page faults and peak memory of a program, counted by a fresh process of
// this program: Linux counts the peak of the process a child was started
// from into the child's, so it must be small.
struct ProgramCost {
  long faults = -1, peakKb = -1;
};

ProgramCost FreshProgramCost(const std::vector<std::string>& args) {
  // "exit" after it, so that the shell starts the program rather than becoming it.
  const std::string command = SelfCommand("--usage", args) + "; exit $?";
  ProgramCost cost;
  FILE* child = ::popen(command.c_str(), "r");
  if (!child || std::fscanf(child, "%ld %ld", &cost.faults, &cost.peakKb) != 2) cost = {};
  if (child) ::pclose(child);
  return cost;
}

int UsageCase(int argc, char** argv) {
  const rusage usage = ProgramUsage(std::vector<std::string>(argv + 2, argv + argc));
  std::printf("%ld %ld\n", usage.ru_minflt + usage.ru_majflt, usage.ru_maxrss);
  return usage.ru_maxrss < 0 ? 1 : 0;
}

// Page faults and peak memory of whole programs started afresh: the command
// line program against the minimal read, which sits beside this program.
void MeasurePrograms(const std::vector<Subject>& subjects, const std::string& cli) {
  const std::string minimal =
      (std::filesystem::read_symlink("/proc/self/exe").parent_path() / "bench_minimal_read").string();
  std::printf("\nWhole programs, one run each (minor+major page faults; peak resident KB)\n");
  std::printf("%-24s %-14s %12s %10s\n", "file", "program", "page faults", "peak KB");
  auto show = [](const std::string& file, const char* program, const ProgramCost& cost) {
    std::printf("%-24s %-14s %12ld %10ld\n", file.c_str(), program, cost.faults, cost.peakKb);
  };
  for (const Subject& s : subjects) {
    if (s.name.rfind("generated", 0) == 0) continue;
    show(s.name, "minimal read", FreshProgramCost({minimal, s.path}));
    show(s.name, "cli --help", FreshProgramCost({cli, "--help"}));
    for (int mode = 0; mode < Modes; ++mode)
      show(s.name, (std::string("cli ") + ModeNames[mode]).c_str(),
           FreshProgramCost({cli, "--mode", ModeNames[mode], "-o", "/dev/null", "--card", "AWE", "--bank", "0=" + s.path}));
  }
}

// The wall time of a program run to its end, in seconds; -1 when it failed.
double ProgramSeconds(const std::vector<std::string>& args) {
  bool ran = false;
  const double seconds = Seconds([&] { ran = ProgramUsage(args).ru_maxrss >= 0; }, CLOCK_MONOTONIC);
  return ran ? seconds : -1;
}

// The wall time of whole programs started afresh, in rounds that run each
// program once, so that a busy spell of a shared machine falls on all of
// them: the minimal read in plain C (the reference), and the command line
// program in every mode, beside another build of it when one is given.
void TimePrograms(const std::vector<Subject>& subjects, const std::string& cli, const std::string& compare,
                  int rounds) {
  const std::string minimal =
      (std::filesystem::read_symlink("/proc/self/exe").parent_path() / "bench_minimal_read_c").string();
  std::vector<std::string> programs{cli};
  if (!compare.empty()) programs.push_back(compare);
  std::printf("\nWhole programs' wall time, median of %d interleaved rounds (ratio: to the plain C read)\n", rounds);
  std::printf("%-24s %-8s %-6s %9s %7s\n", "file", "program", "mode", "ms", "ratio");
  for (const Subject& s : subjects) {
    if (s.name.rfind("generated", 0) == 0) continue;
    std::vector<std::vector<std::string>> commands{{minimal, s.path}};
    for (const std::string& program : programs)
      for (const char* mode : ModeNames)
        commands.push_back({program, "--mode", mode, "-o", "/dev/null", "--card", "AWE", "--bank", "0=" + s.path});
    std::vector<std::vector<double>> times(commands.size());
    for (int round = -1; round < rounds; ++round)  // round -1 warms up and is not counted
      for (std::size_t c = 0; c < commands.size(); ++c)
        if (const double t = ProgramSeconds(commands[c]); round >= 0) times[c].push_back(t);
    auto failed = [](const std::vector<double>& runs) {
      return std::any_of(runs.begin(), runs.end(), [](double t) { return t < 0; });
    };
    const double read = Median(times[0]);
    std::printf("%-24s %-8s %-6s %9.3f %7s\n", s.name.c_str(), "C read", "", read * 1e3,
                failed(times[0]) ? "failed" : "1.00");
    for (std::size_t c = 1; c < commands.size(); ++c) {
      const double t = Median(times[c]);
      const char* program = (c - 1) / Modes ? "compare" : "cli";
      const char* mode = ModeNames[(c - 1) % Modes];
      if (failed(times[c])) std::printf("%-24s %-8s %-6s %9s\n", s.name.c_str(), program, mode, "failed");
      else std::printf("%-24s %-8s %-6s %9.3f %7.2f\n", s.name.c_str(), program, mode, t * 1e3, t / read);
    }
  }
}

// Allocations and page faults per build, averaged over builds after a first
// one that warms the allocator up.
void CountPerBuild(const std::vector<Subject>& subjects) {
  constexpr int Builds = 20;
  std::printf("\nPer build, mean of %d builds after one warm-up (operator new calls; minor+major page faults)\n",
              Builds);
  std::printf("%-24s %-6s %10s %12s %12s\n", "file", "mode", "out lines", "allocations", "page faults");
  for (const Subject& s : subjects)
    for (int mode = 0; mode < Modes; ++mode) {
      const std::string text = Build(s.path, mode);
      const long lines = static_cast<long>(std::count(text.begin(), text.end(), '\n'));
      const std::uint64_t allocated = allocations.load();
      const long faults = PageFaults();
      for (int i = 0; i < Builds; ++i) Build(s.path, mode);
      std::printf("%-24s %-6s %10ld %12.1f %12.1f\n", s.name.c_str(), ModeNames[mode], lines,
                  static_cast<double>(allocations.load() - allocated) / Builds,
                  static_cast<double>(PageFaults() - faults) / Builds);
    }
}

// The bank whose document is many times its size: peak memory of a build and
// of the command line program against the document's size.
void MeasureNoteHeavy(const std::string& path, const std::string& cli) {
  const std::size_t presetData = ReadPresetData(path).size;
  std::printf("\nNote-heavy bank (%llu bytes, preset data %zu KB), mode multi\n",
              static_cast<unsigned long long>(std::filesystem::file_size(path)), presetData / 1024);
  std::size_t output = 0;
  const double seconds = Seconds([&] { output = Build(path, MultiMode).size(); });
  std::printf("  document %zu KB, built in %.0f ms (%.2f ns per byte of output)\n", output / 1024, seconds * 1e3,
              seconds * 1e9 / static_cast<double>(output));
  std::printf("  build peak: %ld KB above the process's start\n", PeakKb({"build", "2", path}));
  if (!cli.empty())
    std::printf("  bankscriber-cli -o /dev/null peak: %ld KB resident (whole process)\n",
                FreshProgramCost({cli, "--mode", "multi", "-o", "/dev/null", "--card", "AWE", "--bank", "0=" + path}).peakKb);
}

void CountBytesRead(const std::vector<Subject>& subjects) {
  std::printf("\nBytes the build reads through the file layer (mode multi)\n");
  std::printf("%-24s %14s %12s %8s %12s\n", "file", "file bytes", "read bytes", "reads", "pdta bytes");
  for (const Subject& s : subjects) {
    CountingFiles files;
    Build(s.path, MultiMode, files);
    std::printf("%-24s %14llu %12llu %8llu %12zu\n", s.name.c_str(), static_cast<unsigned long long>(s.fileSize),
                static_cast<unsigned long long>(files.bytesRead), static_cast<unsigned long long>(files.reads),
                s.presetData);
  }
}

// Index ranges overlapping at every level, at 2.5 MB and at 9.2 MB of preset
// data, close to the most a bank file can need.
struct HardBank {
  const char* name;
  std::uint16_t zones;
  std::size_t presets;
};
const HardBank OverlappingLevels[] = {{"levels 2.5 MB", 32768, 32768}, {"levels 9.2 MB", 65535, 176000}};

}  // namespace

int main(int argc, char** argv) {
  if (argc >= 3 && std::string(argv[1]) == "--peak") return PeakCase(argc, argv);
  if (argc == 4 && std::string(argv[1]) == "--write-levels") {
    const HardBank& bank = OverlappingLevels[std::atoi(argv[2]) != 0];
    WriteOverlappingLevels(argv[3], bank.zones, bank.presets);
    return 0;
  }
  if (argc >= 3 && std::string(argv[1]) == "--usage") return UsageCase(argc, argv);
  if (argc == 5 && std::string(argv[1]) == "--loop") {
    for (int i = std::atoi(argv[4]); i > 0; --i) Build(argv[3], std::atoi(argv[2]));
    return 0;
  }
  if (argc == 4 && std::string(argv[1]) == "--write") {
    const std::string kind = argv[2];
    if (kind == "worst") WriteWorstCase(argv[3]);
    else if (kind == "overlapping") WriteOverlappingZones(argv[3]);
    else if (kind == "notes") WriteNoteHeavy(argv[3]);
    else return 2;
    return 0;
  }
  int reps = 9, programRounds = 0;
  std::string cli, compare;
  for (int i = 1; i + 1 < argc; i += 2) {
    if (std::string(argv[i]) == "--reps") reps = std::max(1, std::atoi(argv[i + 1]));
    else if (std::string(argv[i]) == "--cli") cli = argv[i + 1];
    else if (std::string(argv[i]) == "--compare") compare = argv[i + 1];
    else if (std::string(argv[i]) == "--programs") programRounds = std::max(1, std::atoi(argv[i + 1]));
  }

  std::vector<Subject> subjects;
  for (const char* path : RealFiles) {
    if (!std::filesystem::exists(path)) {
      std::printf("skipped, not installed: %s\n", path);
      continue;
    }
    subjects.push_back({std::filesystem::path(path).filename().string(), path});
  }
  if (programRounds > 0) {
    if (cli.empty()) return 2;
    TimePrograms(subjects, cli, compare, programRounds);
    return 0;
  }
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("bankscriber-bench-" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  const std::string worst = (folder / "MostPresets.sf2").string();
  WriteWorstCase(worst);
  subjects.push_back({"generated 65535 phdr", worst});
  const std::string overlapping = (folder / "OverlappingZones.sf2").string();
  WriteOverlappingZones(overlapping);
  subjects.push_back({"generated overlapping", overlapping});
  for (const HardBank& bank : OverlappingLevels) {
    const std::string path = (folder / (std::string(bank.name) + ".sf2")).string();
    WriteOverlappingLevels(path, bank.zones, bank.presets);
    subjects.push_back({std::string("generated ") + bank.name, path});
  }
  for (Subject& s : subjects) {
    s.presetData = ReadPresetData(s.path).size;
    s.fileSize = std::filesystem::file_size(s.path);
  }

  TimeSideBySide(subjects, reps, false);
  TimeSideBySide(subjects, std::max(3, reps / 3), true);
  MeasurePeaks(subjects);
  CountPerBuild(subjects);
  if (!cli.empty()) {
    MeasurePrograms(subjects, cli);
    TimePrograms(subjects, cli, compare, 20 * reps);
  }
  CountBytesRead(subjects);
  const std::string noteHeavy = (folder / "NoteHeavy.sf2").string();
  WriteNoteHeavy(noteHeavy);
  MeasureNoteHeavy(noteHeavy, cli);
  std::filesystem::remove_all(folder);
  return 0;
}
