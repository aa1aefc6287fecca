#include "platform/linux/MappedBytes.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdint>
#include <mutex>

#include "base/Descriptor.h"

namespace {

// The mappings held now, for the bus error handler to know them by address.
// A slot is free while its end is 0.
struct Guarded {
  std::atomic<std::uintptr_t> begin{0}, end{0};
  std::atomic<bool> lost{false};
};
std::array<Guarded, 16> guarded;
std::mutex claiming;
std::uintptr_t pageSize;
struct sigaction previousAction;

// A page of a mapping that its file lost is replaced by a page of zeros, and
// the touch that failed is tried again. Any other bus error is handled as
// it would have been without this handler.
void OnBusError(int signal, siginfo_t* info, void* context) {
  const auto at = reinterpret_cast<std::uintptr_t>(info->si_addr);
  for (Guarded& slot : guarded) {
    if (at < slot.begin.load() || at >= slot.end.load()) continue;
    void* page = reinterpret_cast<void*>(at & ~(pageSize - 1));
    if (::mmap(page, pageSize, PROT_READ, MAP_PRIVATE | MAP_ANONYMOUS | MAP_FIXED, -1, 0) != MAP_FAILED) {
      slot.lost = true;
      return;
    }
  }
  if (previousAction.sa_flags & SA_SIGINFO) {
    previousAction.sa_sigaction(signal, info, context);
  } else if (previousAction.sa_handler == SIG_DFL || previousAction.sa_handler == SIG_IGN) {
    // The touch fails again on return, now with the system's own handling.
    ::sigaction(SIGBUS, &previousAction, nullptr);
  } else {
    previousAction.sa_handler(signal);
  }
}

bool InstallHandler() {
  pageSize = static_cast<std::uintptr_t>(::sysconf(_SC_PAGESIZE));
  struct sigaction action{};
  action.sa_sigaction = OnBusError;
  action.sa_flags = SA_SIGINFO | SA_NODEFER;
  sigemptyset(&action.sa_mask);
  return ::sigaction(SIGBUS, &action, &previousAction) == 0;
}

// Whether every page of the mapping is in the system's cache. A fault on a
// page that must come from the disk reads the pages around it and waits for
// them: populating a mapping of 12 KB took 2.3 ms where reading the same
// bytes took 0.15 ms.
bool Cached(void* mapping, std::size_t size) {
  std::array<unsigned char, 256> resident;
  auto* at = static_cast<char*>(mapping);
  for (std::size_t pages = (size + pageSize - 1) / pageSize; pages > 0;) {
    const std::size_t step = std::min(pages, resident.size());
    if (::mincore(at, step * pageSize, resident.data()) != 0) return false;
    if (std::any_of(resident.begin(), resident.begin() + static_cast<std::ptrdiff_t>(step),
                    [](unsigned char page) { return (page & 1) == 0; }))
      return false;
    at += step * pageSize;
    pages -= step;
  }
  return true;
}

class MappedBytes final : public FileBytes {
 public:
  MappedBytes(Descriptor file, std::uint64_t end, void* mapping, std::size_t mappedSize, std::size_t skipped,
              std::size_t count, Guarded& slot)
      : file_(std::move(file)), end_(end), mapping_(mapping), mappedSize_(mappedSize), skipped_(skipped),
        count_(count), slot_(slot) {}
  ~MappedBytes() override {
    {
      const std::lock_guard lock(claiming);
      slot_.end = 0;
      slot_.begin = 0;
    }
    ::munmap(mapping_, mappedSize_);
  }
  MappedBytes(const MappedBytes&) = delete;
  MappedBytes& operator=(const MappedBytes&) = delete;

  std::span<const std::uint8_t> Data() const override {
    return {static_cast<const std::uint8_t*>(mapping_) + skipped_, count_};
  }
  // A cut inside a page takes no page away but zeroes the rest of it: the
  // file's size tells.
  bool Intact() const override {
    struct stat status{};
    return !slot_.lost && ::fstat(file_.get(), &status) == 0 && static_cast<std::uint64_t>(status.st_size) >= end_;
  }

 private:
  Descriptor file_;
  std::uint64_t end_;
  void* mapping_;
  std::size_t mappedSize_, skipped_, count_;
  Guarded& slot_;
};

}  // namespace

std::unique_ptr<FileBytes> MapBytes(int descriptor, std::uint64_t offset, std::size_t count) {
  static const bool handled = InstallHandler();
  if (!handled || count == 0) return nullptr;
  const std::uint64_t start = offset & ~std::uint64_t{pageSize - 1};
  const std::size_t skipped = static_cast<std::size_t>(offset - start), mappedSize = skipped + count;
  Descriptor file(::fcntl(descriptor, F_DUPFD_CLOEXEC, 0));
  if (!file.IsOpen()) return nullptr;
  void* mapping = ::mmap(nullptr, mappedSize, PROT_READ, MAP_PRIVATE, descriptor, static_cast<off_t>(start));
  if (mapping == MAP_FAILED) return nullptr;
  if (!Cached(mapping, mappedSize)) {
    ::munmap(mapping, mappedSize);
    return nullptr;
  }
  // All pages at once: one call instead of a fault for every few pages.
  ::madvise(mapping, mappedSize, MADV_POPULATE_READ);
  const std::lock_guard lock(claiming);
  for (Guarded& slot : guarded) {
    if (slot.end != 0) continue;
    slot.lost = false;
    slot.begin = reinterpret_cast<std::uintptr_t>(mapping);
    slot.end = reinterpret_cast<std::uintptr_t>(mapping) + mappedSize;
    return std::make_unique<MappedBytes>(std::move(file), offset + count, mapping, mappedSize, skipped, count, slot);
  }
  ::munmap(mapping, mappedSize);
  return nullptr;
}
