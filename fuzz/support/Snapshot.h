#pragma once
// Inputs that start from a saved state. Building a screen (engine, app core, scene, hub connected)
// costs far more than playing a script against it, so a screen target builds each screen once, in
// a process of its own (the screen's keeper), and plays every input against it. The keeper plays
// each input itself and then puts back every memory page the input wrote (KeptPages.h), so that
// the next input starts from the same built screen; where the kernel cannot say which pages were
// written, or with PORTAL_FUZZ_FORKS=1, it plays each input in a fork of itself which ends with
// the input. Either way each input starts from the state the screen had once built, whatever
// earlier inputs did, and nothing of one input reaches the next.
//
// libFuzzer runs in the main process and reads the coverage counters there: the counters are
// remapped shared before the first keeper forks, so that what a keeper covers counts. The bytes
// that share the counters' first and last memory pages are put back after each input. An input
// that crashes or aborts (a broken shown-text rule) has printed its report; the main process then
// aborts so that libFuzzer keeps the input: a keeper that plays in place ends with that input (the
// main process sees its pipe close), a fork's end is reported by its keeper. An input that hangs
// holds the main process, whose time-out libFuzzer reports; keepers and forks end with the main
// process. A keeper whose input left what pages do not hold (a thread, an open file) ends after
// it, and the next input starts a new one.
//
// A fork costs what copying the keeper's page tables and the fork's first writes to each page
// cost, so a keeper that forks, once its screen is built, moves its memory onto huge pages (one
// page-table entry for 2 MB; in place they would make every write put back 2 MB). Every keeper
// hands back what the build freed (its quarantine of freed blocks too: a block the build freed and
// an input reads again is reported as an overflow, not a use after free).
// The targets bind every symbol when they start (fuzz/support/CMakeLists.txt): a fork that calls a
// function of a library first would bind it again for itself each input.
// libFuzzer's entropic schedule is off unless the command line asks for it (-entropic=1): it keeps
// a count for each of the tens of thousands of features a screen reaches and cost more than the
// input itself; the plain schedule picks inputs without favouring those with rare features.
//
// Leaks are checked only with PORTAL_FUZZ_FORK_LEAKS=1, in forks (a leak check scans the whole
// heap, which must be one input's alone, and costs more than the input). With
// PORTAL_FUZZ_IN_PROCESS=1, or where the counters cannot be shared, every input builds its screen
// afresh in the main process instead, with libFuzzer's own leak checks (slow, but one process to
// debug).

#include <elf.h>
#include <fcntl.h>
#include <link.h>
#include <signal.h>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <sanitizer/allocator_interface.h>
#include <sanitizer/asan_interface.h>
#include <sanitizer/common_interface_defs.h>
#include <sanitizer/lsan_interface.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <iterator>
#include <map>
#include <new>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz/support/KeptPages.h"
#include "fuzz/support/ScreenRun.h"

namespace HostilePushes {

class Snapshot {
public:
    // `setUp` makes the app core and what the target adds to it, ready for a screen to open;
    // `tearDown` forgets what the target set that outlives a screen run in the main process.
    Snapshot(std::vector<Screen> screens, std::function<void(ScreenRun&)> setUp, std::function<void()> tearDown = {})
        : screens_(std::move(screens)), setUp_(std::move(setUp)), tearDown_(std::move(tearDown)) {}

    void Run(const uint8_t* data, size_t size) {
        if (screens_.empty() || size == 0) return;
        const std::string_view input(reinterpret_cast<const char*>(data), size);
        const size_t index = PickScreen(screens_, input);
        if (InProcess()) return RunHere(index, input);
        Keeper& keeper = keepers_[index];
        if (!keeper.pid) {
            EndOldestKeeper();
            Start(keeper, index);
        }
        keeper.used = ++uses_;
        SaveEdges();
        const uint32_t length = static_cast<uint32_t>(size);
        Reply reply;
        const bool sent = WriteAll(keeper.in, &length, sizeof length) && WriteAll(keeper.in, data, size);
        const bool read = sent && ReadAll(keeper.out, &reply, sizeof reply);
        RestoreEdges();
        // A keeper that plays inputs itself ends with the input that crashed it (its report is
        // above, or its sanitizer's).
        if (!read) {
            std::fprintf(stderr, "\n==== the keeper of screen \"%s\" ended while it played the input\n", screens_[index].name.c_str());
            std::abort();
        }
        if (reply.ends) EndKeeper(keeper);
        const int status = reply.status;
        if (WIFEXITED(status) && WEXITSTATUS(status) == 0) return;
        std::fprintf(stderr, "\n==== the input's run of screen \"%s\" ended with %s %d (its report is above)\n",
                     screens_[index].name.c_str(), WIFSIGNALED(status) ? "signal" : "exit code",
                     WIFSIGNALED(status) ? WTERMSIG(status) : WEXITSTATUS(status));
        std::abort();
    }

private:
    struct Keeper {
        pid_t pid = 0;
        int in = -1, out = -1;
        uint64_t used = 0;
    };
    // How an input ended (a wait status), and whether the keeper ends after it: one that plays
    // inputs in place ends where an input left what it cannot put back, and starts again.
    struct Reply {
        int32_t status = -1;
        int32_t ends = 0;
    };
    static void EndKeeper(Keeper& keeper) {
        close(keeper.in);
        close(keeper.out);
        kill(keeper.pid, SIGKILL);
        waitpid(keeper.pid, nullptr, 0);
        keeper = Keeper{};
    }

    // At most PORTAL_FUZZ_KEEPERS keepers (8 unless set: one a screen of every target today)
    // live at once, each holding a built screen: the one used longest ago ends before another
    // starts.
    void EndOldestKeeper() {
        const char* env = std::getenv("PORTAL_FUZZ_KEEPERS");
        const size_t most = env && std::atoi(env) > 0 ? static_cast<size_t>(std::atoi(env)) : 8;
        size_t alive = 0;
        Keeper* oldest = nullptr;
        for (auto& [i, k] : keepers_) {
            if (!k.pid) continue;
            ++alive;
            if (!oldest || k.used < oldest->used) oldest = &k;
        }
        if (alive < most || !oldest) return;
        EndKeeper(*oldest);
    }

    void RunHere(size_t index, std::string_view input) {
        {
            ScreenRun run;
            setUp_(run);
            run.Open(screens_[index]);
            run.PlayScript(screens_[index], input);
        }
        if (tearDown_) tearDown_();
        ScreenRun::StopAppCore();
    }

    bool InProcess() {
        if (mode_ == 0) {
            const char* env = std::getenv("PORTAL_FUZZ_IN_PROCESS");
            mode_ = (env && *env && std::strcmp(env, "0") != 0) || !ShareCounters() ? 1 : 2;
        }
        return mode_ == 1;
    }

    // Where the program's inline 8-bit coverage counters lie: their section in the program file,
    // moved by where the program was loaded.
    static bool CounterBounds(uintptr_t& begin, uintptr_t& end) {
        uintptr_t bias = 0;
        dl_iterate_phdr(
            [](dl_phdr_info* info, size_t, void* out) {
                *static_cast<uintptr_t*>(out) = info->dlpi_addr;
                return 1;  // the first object is the program itself
            },
            &bias);
        std::FILE* f = std::fopen("/proc/self/exe", "rb");
        if (!f) return false;
        std::vector<char> file;
        char buffer[1 << 16];
        for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, f)) > 0;) file.insert(file.end(), buffer, buffer + n);
        std::fclose(f);
        if (file.size() < sizeof(Elf64_Ehdr)) return false;
        const auto* header = reinterpret_cast<const Elf64_Ehdr*>(file.data());
        if (std::memcmp(header->e_ident, ELFMAG, SELFMAG) != 0 || header->e_shoff + uint64_t(header->e_shnum) * sizeof(Elf64_Shdr) > file.size() ||
            header->e_shstrndx >= header->e_shnum)
            return false;
        const auto* sections = reinterpret_cast<const Elf64_Shdr*>(file.data() + header->e_shoff);
        const Elf64_Shdr& names = sections[header->e_shstrndx];
        for (size_t i = 0; i < header->e_shnum; ++i) {
            if (names.sh_offset + sections[i].sh_name >= file.size()) continue;
            if (std::strcmp(file.data() + names.sh_offset + sections[i].sh_name, "__sancov_cntrs") != 0) continue;
            begin = bias + sections[i].sh_addr;
            end = begin + sections[i].sh_size;
            return sections[i].sh_size > 0;
        }
        return false;
    }

    // The counters' pages become a shared mapping with the same contents at the same address.
    bool ShareCounters() {
        if (!CounterBounds(begin_, end_)) return false;
        const uintptr_t page = static_cast<uintptr_t>(sysconf(_SC_PAGESIZE));
        lo_ = begin_ & ~(page - 1);
        hi_ = (end_ + page - 1) & ~(page - 1);
        const size_t length = hi_ - lo_;
        void* shared = mmap(nullptr, length, PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
        if (shared == MAP_FAILED) return false;
        CopyBytes(static_cast<uint8_t*>(shared), reinterpret_cast<const uint8_t*>(lo_), length);
        if (mremap(shared, length, length, MREMAP_MAYMOVE | MREMAP_FIXED, reinterpret_cast<void*>(lo_)) == MAP_FAILED) {
            munmap(shared, length);
            return false;
        }
        return true;
    }

    // What else lives on the counters' first and last pages stays the main process's own.
    void SaveEdges() {
        head_.resize(begin_ - lo_);
        tail_.resize(hi_ - end_);
        CopyBytes(head_.data(), reinterpret_cast<const uint8_t*>(lo_), head_.size());
        CopyBytes(tail_.data(), reinterpret_cast<const uint8_t*>(end_), tail_.size());
    }
    void RestoreEdges() {
        CopyBytes(reinterpret_cast<uint8_t*>(lo_), head_.data(), head_.size());
        CopyBytes(reinterpret_cast<uint8_t*>(end_), tail_.data(), tail_.size());
    }
    // Byte by byte and unchecked: the pages hold other globals' guard zones too.
    __attribute__((no_sanitize("address"))) static void CopyBytes(uint8_t* to, const uint8_t* from, size_t n) {
        volatile uint8_t* t = to;
        const volatile uint8_t* f = from;
        for (size_t i = 0; i < n; ++i) t[i] = f[i];
    }

    // A signal (libFuzzer's alarm that watches for slow inputs, every half time-out) interrupts a
    // wait on the pipe without ending it.
    static bool WriteAll(int fd, const void* data, size_t size) {
        const char* p = static_cast<const char*>(data);
        while (size > 0) {
            const ssize_t n = write(fd, p, size);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) return false;
            p += n;
            size -= static_cast<size_t>(n);
        }
        return true;
    }
    static bool ReadAll(int fd, void* data, size_t size) {
        char* p = static_cast<char*>(data);
        while (size > 0) {
            const ssize_t n = read(fd, p, size);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) return false;
            p += n;
            size -= static_cast<size_t>(n);
        }
        return true;
    }

    void Start(Keeper& keeper, size_t index) {
        int toKeeper[2], fromKeeper[2];
        if (pipe2(toKeeper, O_CLOEXEC) != 0 || pipe2(fromKeeper, O_CLOEXEC) != 0) {
            std::perror("fuzz: pipe");
            std::abort();
        }
        std::fflush(nullptr);
        const pid_t pid = fork();
        if (pid < 0) {
            std::perror("fuzz: fork");
            std::abort();
        }
        if (pid == 0) {
            prctl(PR_SET_PDEATHSIG, SIGKILL);
            close(toKeeper[1]);
            close(fromKeeper[0]);
            Keep(index, toKeeper[0], fromKeeper[1]);
            _exit(0);
        }
        close(toKeeper[0]);
        close(fromKeeper[1]);
        keeper = {pid, toKeeper[1], fromKeeper[0]};
    }

    // The keeper's memory onto huge pages where it is at least half in use: its private anonymous
    // mappings and, for the large ones, their shadow (the sanitizer keeps its shadow off huge pages,
    // so those ranges are marked for them first). Where the kernel declines, pages stay as they are.
    static void OnHugePages() {
        constexpr uintptr_t kHuge = uintptr_t(2) << 20;
        constexpr int kMadvCollapse = 25;  // MADV_COLLAPSE, newer than some headers
        size_t scale = 3, offset = 0;
        __asan_get_shadow_mapping(&scale, &offset);
        auto collapse = [&](uintptr_t lo, uintptr_t hi, bool mark) {
            unsigned char present[kHuge / 4096];
            for (uintptr_t at = (lo + kHuge - 1) & ~(kHuge - 1); at + kHuge <= hi; at += kHuge) {
                if (mincore(reinterpret_cast<void*>(at), kHuge, present) != 0) continue;
                size_t used = 0;
                for (unsigned char p : present) used += p & 1;
                if (used < std::size(present) / 2) continue;
                if (mark) madvise(reinterpret_cast<void*>(at), kHuge, MADV_HUGEPAGE);
                madvise(reinterpret_cast<void*>(at), kHuge, kMadvCollapse);
            }
        };
        std::vector<std::pair<uintptr_t, uintptr_t>> ranges;
        if (std::FILE* maps = std::fopen("/proc/self/maps", "r")) {
            char line[512];
            while (std::fgets(line, sizeof line, maps)) {
                unsigned long lo = 0, hi = 0, fileOffset = 0, inode = 0;
                char perms[8] = "", device[16] = "", path[256] = "";
                if (std::sscanf(line, "%lx-%lx %7s %lx %15s %lu %255s", &lo, &hi, perms, &fileOffset, device, &inode, path) < 6) continue;
                if (std::strncmp(perms, "rw-p", 4) != 0 || inode != 0) continue;
                if (path[0] && std::strcmp(path, "[heap]") != 0) continue;  // stacks and named mappings stay
                if (hi - lo > (uint64_t(64) << 30)) continue;  // reserved ranges (the shadow itself)
                ranges.emplace_back(lo, hi);
            }
            std::fclose(maps);
        }
        for (const auto& [lo, hi] : ranges) {
            collapse(lo, hi, false);
            if (hi - lo >= (kHuge << scale)) collapse((lo >> scale) + offset, (hi >> scale) + offset, true);
        }
    }

    // With PORTAL_FUZZ_TIMES=N a keeper prints, every N inputs, where an input's time went: the
    // script's frames and the shown-text checks; in place, putting the written pages back and how
    // many; with forks, from the fork to the input's first step and the fork's whole life with its
    // processor time and page faults (the copies a fork's writes make).
    struct Times {
        uint64_t every = 0, inputs = 0, toStart = 0, script = 0, checks = 0, frames = 0, life = 0, user = 0, system = 0, faults = 0,
                 restore = 0, pages = 0;
        static uint64_t Now() {
            timespec t{};
            clock_gettime(CLOCK_MONOTONIC, &t);
            return uint64_t(t.tv_sec) * 1'000'000'000u + uint64_t(t.tv_nsec);
        }
        // Shared with the forks, which add their own figures, and outside what a keeper puts back.
        static Times* Make() {
            const char* env = std::getenv("PORTAL_FUZZ_TIMES");
            if (!env || std::atoi(env) <= 0) return nullptr;
            void* page = mmap(nullptr, sizeof(Times), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
            if (page == MAP_FAILED) return nullptr;
            auto* times = new (page) Times;
            times->every = static_cast<uint64_t>(std::atoi(env));
            return times;
        }
        void Played(uint64_t start, uint64_t played, uint64_t checked, int64_t frameCount) {
            toStart += start;
            script += played;
            checks += checked;
            frames += static_cast<uint64_t>(frameCount);
        }
        void Ended(uint64_t ns, const rusage& usage, const std::string& screen) {
            life += ns;
            user += uint64_t(usage.ru_utime.tv_sec) * 1'000'000u + uint64_t(usage.ru_utime.tv_usec);
            system += uint64_t(usage.ru_stime.tv_sec) * 1'000'000u + uint64_t(usage.ru_stime.tv_usec);
            faults += uint64_t(usage.ru_minflt);
            if (++inputs % every) return;
            const double n = double(inputs);
            std::fprintf(stderr,
                         "fuzz times \"%s\" (%llu inputs, ms an input): fork to first step %.2f, script %.2f (%.1f frames), "
                         "checks %.2f; the fork's life %.2f (user %.2f, system %.2f, %.0f page faults)\n",
                         screen.c_str(), static_cast<unsigned long long>(inputs), toStart / n / 1e6, script / n / 1e6, frames / n,
                         checks / n / 1e6, life / n / 1e6, user / n / 1e3, system / n / 1e3, faults / n);
        }
        void Restored(uint64_t ns, uint64_t written, const std::string& screen) {
            restore += ns;
            pages += written;
            if (++inputs % every) return;
            const double n = double(inputs);
            std::fprintf(stderr,
                         "fuzz times \"%s\" (%llu inputs, ms an input): script %.2f (%.1f frames), checks %.2f, "
                         "putting back %.2f (%.0f pages)\n",
                         screen.c_str(), static_cast<unsigned long long>(inputs), script / n / 1e6, frames / n, checks / n / 1e6,
                         restore / n / 1e6, pages / n);
        }
    };

    // Inputs play in the keeper itself, its written pages put back after each (KeptPages.h),
    // unless forks are asked for (PORTAL_FUZZ_FORKS=1), or a leak check, which needs the heap of
    // one input alone.
    static bool Forks() {
        for (const char* name : {"PORTAL_FUZZ_FORKS", "PORTAL_FUZZ_FORK_LEAKS"}) {
            const char* env = std::getenv(name);
            if (env && *env && std::strcmp(env, "0") != 0) return true;
        }
        return false;
    }

    // The keeper: builds the screen, then plays each input in place, or forks once an input, and
    // reports how it ended.
    [[noreturn]] void Keep(size_t index, int in, int out) {
        // Only this keeper's own pipes stay open.
        for (auto& [i, k] : keepers_)
            if (k.pid) {
                close(k.in);
                close(k.out);
            }
        // An input's report is its sanitizer's or its abort's; the main process, which knows the
        // input, lets libFuzzer report it.
        __sanitizer_set_death_callback(nullptr);
        for (int sig : {SIGABRT, SIGSEGV, SIGBUS, SIGILL, SIGFPE, SIGINT, SIGTERM, SIGALRM, SIGUSR1, SIGUSR2})
            signal(sig, SIG_DFL);
        // On the heap, which is put back after each input with the screen it holds.
        auto* run = new ScreenRun;
        setUp_(*run);
        run->Open(screens_[index]);
        __sanitizer_purge_allocator();
        Times* times = Times::Make();
        if (!Forks()) {
            if (KeptPages* kept = KeptPages::Save()) PlayInPlace(index, in, out, *run, *kept, times);
        }
        OnHugePages();
        PlayInForks(index, in, out, *run, times);
    }

    static uint32_t ReadLength(int in) {
        uint32_t length = 0;
        if (!ReadAll(in, &length, sizeof length)) _exit(0);
        return length;
    }

    // Nothing of this loop's own lives on what is put back: its locals are on the keeper's stack,
    // the input in a buffer of the saved pages' keeper, the times on a shared page.
    [[noreturn]] void PlayInPlace(size_t index, int in, int out, ScreenRun& run, KeptPages& kept, Times* times) {
        const Screen& screen = screens_[index];
        if (times)
            std::fprintf(stderr, "fuzz: the keeper of screen \"%s\" keeps %zu ranges, %.1f MB there at the save\n", screen.name.c_str(),
                         kept.Ranges(), kept.SavedBytes() / 1e6);
        for (;;) {
            const uint32_t length = ReadLength(in);
            char* buffer = kept.Input(length);
            if (!ReadAll(in, buffer, length)) _exit(0);
            const std::string_view input(buffer, length);
            const uint64_t start = Times::Now();
            const int64_t frames = run.engine.FrameCount();
            run.RunScript(screen, input);
            const uint64_t played = Times::Now();
            run.Check(input);
            const uint64_t checked = Times::Now();
            const int64_t framesPlayed = run.engine.FrameCount() - frames;
            std::fflush(nullptr);
            const bool stays = kept.Restore();
            if (times) {
                times->Played(0, played - start, checked - played, framesPlayed);
                times->Restored(Times::Now() - checked, kept.PagesPutBack(), screen.name);
            }
            const Reply reply{0, stays ? 0 : 1};
            if (!stays) std::fprintf(stderr, "fuzz: the keeper of screen \"%s\" starts again: %s\n", screen.name.c_str(), kept.Why());
            if (!WriteAll(out, &reply, sizeof reply) || !stays) _exit(0);
        }
    }

    [[noreturn]] void PlayInForks(size_t index, int in, int out, ScreenRun& run, Times* times) {
        const char* leaks = std::getenv("PORTAL_FUZZ_FORK_LEAKS");
        const bool checkLeaks = leaks && *leaks && std::strcmp(leaks, "0") != 0;
        std::string input;
        for (;;) {
            input.resize(ReadLength(in));
            if (!ReadAll(in, input.data(), input.size())) _exit(0);
            std::fflush(nullptr);
            const uint64_t forked = Times::Now();
            const pid_t pid = fork();
            if (pid < 0) _exit(3);
            if (pid == 0) {
                prctl(PR_SET_PDEATHSIG, SIGKILL);
                const uint64_t start = Times::Now();
                const int64_t frames = run.engine.FrameCount();
                run.RunScript(screens_[index], input);
                const uint64_t played = Times::Now();
                run.Check(input);
                if (times) times->Played(start - forked, played - start, Times::Now() - played, run.engine.FrameCount() - frames);
                // A leak check scans the whole heap, which costs more than the input itself: forks
                // check only when asked (in process, libFuzzer checks as usual).
                _exit(checkLeaks && __lsan_do_recoverable_leak_check() ? 2 : 0);
            }
            int status = 0;
            rusage usage{};
            while (wait4(pid, &status, 0, &usage) < 0) {
                if (errno != EINTR) _exit(4);
            }
            if (times) times->Ended(Times::Now() - forked, usage, screens_[index].name);
            const Reply reply{status, 0};
            if (!WriteAll(out, &reply, sizeof reply)) _exit(0);
        }
    }

    std::vector<Screen> screens_;
    std::function<void(ScreenRun&)> setUp_;
    std::function<void()> tearDown_;
    std::map<size_t, Keeper> keepers_;
    uint64_t uses_ = 0;
    int mode_ = 0;  // 1 in process, 2 forks
    uintptr_t lo_ = 0, hi_ = 0, begin_ = 0, end_ = 0;
    std::vector<uint8_t> head_, tail_;
};

}  // namespace HostilePushes

// The plain schedule first, so that a later -entropic=1 on the command line still wins (libFuzzer
// reads its flags in order). Each handler target is one file that includes this header once.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    static std::vector<char*> args;
    static char plain[] = "-entropic=0";
    args.assign(*argv, *argv + *argc);
    args.insert(args.begin() + (args.empty() ? 0 : 1), plain);
    args.push_back(nullptr);
    *argc = static_cast<int>(args.size() - 1);
    *argv = args.data();
    return 0;
}
