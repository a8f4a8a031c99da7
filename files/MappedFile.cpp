// A file's bytes mapped read-only into memory, with a signal handler that keeps a shrinking
// file from stopping the program.
#include "files/MappedFile.h"

#include <signal.h>
#include <sys/mman.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cstdint>
#include <utility>

namespace zrk {

namespace {

/// One live mapping as the signal handler sees it: the addresses it covers, whole pages,
/// and whether a part of it has been replaced by zero bytes.
struct GuardEntry {
    std::atomic<bool> taken{false};
    std::atomic<std::uintptr_t> begin{0};  ///< 0 while the entry guards nothing
    std::atomic<std::uintptr_t> end{0};
    std::atomic<bool> shrank{false};
};

static_assert(std::atomic<std::uintptr_t>::is_always_lock_free &&
                  std::atomic<bool>::is_always_lock_free,
              "the signal handler reads the entries without locks");

/// The mappings alive at one time; a reader holds one, so a few are plenty. When all are
/// taken, a file is read instead of mapped.
constexpr std::size_t kGuardEntries = 16;
std::array<GuardEntry, kGuardEntries> g_entries;

std::uintptr_t g_pageSize = 0;
struct sigaction g_previousAction {};

/// Where a read of a mapped file finds no more page behind it, maps zero bytes over the rest
/// of that mapping and marks it, and lets the read go on; any other bus error is handled as it
/// was before this handler came.
void OnBusError(int signal, siginfo_t* info, void* context) {
    // A signal another process sent has no address of its own.
    if (info != nullptr && info->si_code > 0) {
        const auto address = reinterpret_cast<std::uintptr_t>(info->si_addr);
        for (GuardEntry& entry : g_entries) {
            const std::uintptr_t begin = entry.begin.load(std::memory_order_acquire);
            const std::uintptr_t end = entry.end.load(std::memory_order_acquire);
            if (begin == 0 || address < begin || address >= end) {
                continue;
            }
            const std::uintptr_t page = address & ~(g_pageSize - 1);
            void* const at = reinterpret_cast<void*>(page);
            if (::mmap(at, end - page, PROT_READ, MAP_PRIVATE | MAP_ANONYMOUS | MAP_FIXED, -1, 0) ==
                at) {
                entry.shrank.store(true, std::memory_order_release);
                return;
            }
            break;
        }
    }
    if ((g_previousAction.sa_flags & SA_SIGINFO) != 0 && g_previousAction.sa_sigaction != nullptr) {
        g_previousAction.sa_sigaction(signal, info, context);
        return;
    }
    if (g_previousAction.sa_handler != SIG_DFL && g_previousAction.sa_handler != SIG_IGN) {
        g_previousAction.sa_handler(signal);
        return;
    }
    // The earlier action comes back and meets the signal again once this handler returns: a
    // fault recurs when the read is tried again, and a signal sent is raised once more.
    ::sigaction(SIGBUS, &g_previousAction, nullptr);
    ::raise(signal);
}

/// Installs the handler once for the process; gives whether it is in place.
bool HandlerInstalled() {
    static const bool installed = [] {
        g_pageSize = static_cast<std::uintptr_t>(::sysconf(_SC_PAGESIZE));
        struct sigaction action {};
        action.sa_sigaction = OnBusError;
        action.sa_flags = SA_SIGINFO;
        ::sigemptyset(&action.sa_mask);
        return g_pageSize != 0 && ::sigaction(SIGBUS, &action, &g_previousAction) == 0;
    }();
    return installed;
}

/// Takes a free entry; nothing when all are taken.
std::optional<std::size_t> TakeEntry() {
    for (std::size_t index = 0; index < g_entries.size(); ++index) {
        bool expected = false;
        if (g_entries[index].taken.compare_exchange_strong(expected, true)) {
            return index;
        }
    }
    return std::nullopt;
}

}  // namespace

std::optional<MappedFile> MappedFile::map(int descriptor, std::size_t size) {
    if (size == 0 || !HandlerInstalled()) {
        return std::nullopt;
    }
    const std::optional<std::size_t> guard = TakeEntry();
    if (!guard) {
        return std::nullopt;
    }
    GuardEntry& entry = g_entries[*guard];
    // Private and read-only: the program never writes to the bytes. The pages are mapped at
    // once rather than each at its first read, which saves a fault per page.
    void* const at = ::mmap(nullptr, size, PROT_READ, MAP_PRIVATE | MAP_POPULATE, descriptor, 0);
    if (at == MAP_FAILED) {
        entry.taken.store(false);
        return std::nullopt;
    }
    const auto begin = reinterpret_cast<std::uintptr_t>(at);
    entry.shrank.store(false, std::memory_order_relaxed);
    entry.end.store(begin + (size + g_pageSize - 1) / g_pageSize * g_pageSize,
                    std::memory_order_release);
    entry.begin.store(begin, std::memory_order_release);
    return MappedFile(static_cast<char*>(at), size, *guard);
}

MappedFile::MappedFile(char* begin, std::size_t size, std::size_t guard)
    : m_begin(begin), m_size(size), m_guard(guard), m_shrank(&g_entries[guard].shrank) {}

MappedFile::~MappedFile() {
    release();
}

MappedFile::MappedFile(MappedFile&& other) noexcept
    : m_begin(std::exchange(other.m_begin, nullptr)),
      m_size(std::exchange(other.m_size, 0)),
      m_guard(other.m_guard),
      m_shrank(std::exchange(other.m_shrank, nullptr)) {}

MappedFile& MappedFile::operator=(MappedFile&& other) noexcept {
    if (this != &other) {
        release();
        m_begin = std::exchange(other.m_begin, nullptr);
        m_size = std::exchange(other.m_size, 0);
        m_guard = other.m_guard;
        m_shrank = std::exchange(other.m_shrank, nullptr);
    }
    return *this;
}

void MappedFile::release() {
    if (m_begin == nullptr) {
        return;
    }
    GuardEntry& entry = g_entries[m_guard];
    // The handler stops looking at the addresses before they are given back.
    entry.begin.store(0, std::memory_order_release);
    ::munmap(m_begin, m_size);
    entry.taken.store(false, std::memory_order_release);
    m_begin = nullptr;
    m_size = 0;
    m_shrank = nullptr;
}

}  // namespace zrk
