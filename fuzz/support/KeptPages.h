#pragma once
// A keeper's memory as it stood once its screen was built, put back after each input: the keeper
// plays every input itself, and afterwards every page the input wrote gets its saved bytes again,
// so that the next input starts from the same built screen without the cost of a fork.
//
// The kernel tells which pages were written: every private writable mapping (the heap, the
// program's and libraries' data, the sanitizer's own) and the sanitizer's shadow of each is
// registered write-protected with a userfaultfd in its asynchronous mode, where a write clears
// the page's protection without a fault to handle, and a scan of the page map lists the pages
// whose protection went. After the saved bytes are back, those pages are protected again. A page
// that was not there at the save gets dropped (zeros again, or the file's bytes).
//
// What pages do not hold ends the keeper instead of being put back wrong: a thread left running,
// a file of the saved state closed, a saved mapping gone or no longer writable, a scan the kernel
// refuses. The files an input left open and the mappings it made (the sanitizer's allocator
// growing, its large blocks) belong to nothing the saved state knows, so they go: a piece of the
// allocator's reserved space becomes reserved again, anything else is unmapped. Nothing of this
// class lives in what it puts back: its state, its lists and the saved bytes are mappings of its
// own.
//
// With PORTAL_FUZZ_RESTORE_CHECK=1 every kept page is compared with its saved bytes after each
// input, and the first that differs aborts, naming its mapping.

#include <dlfcn.h>
#include <fcntl.h>
#include <sys/ioctl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <linux/userfaultfd.h>
#include <sanitizer/asan_interface.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <new>

namespace HostilePushes {

// The harness's own work is no coverage of the program's.
#define kNoCoverage __attribute__((no_sanitize("coverage")))

class KeptPages {
public:
    // Saves the keeper's memory as it stands and starts watching it; null where the kernel lacks
    // what this needs (the caller then forks for each input).
    static KeptPages* Save() {
        void* place = mmap(nullptr, sizeof(KeptPages), PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (place == MAP_FAILED) return nullptr;
        auto* kept = new (place) KeptPages;
        if (kept->Start()) return kept;
        std::fprintf(stderr, "fuzz: %s; every input plays in a fork instead\n", kept->why_);
        kept->Stop();
        munmap(place, sizeof(KeptPages));
        return nullptr;
    }

    // A buffer for the input, outside what is put back.
    char* Input(size_t size) {
        if (size > inputSize_) {
            munmap(input_, inputSize_);
            inputSize_ = (size + 0xffff) & ~size_t(0xffff);
            input_ = static_cast<char*>(Map(inputSize_));
            if (!input_) _exit(3);
            Know(reinterpret_cast<uintptr_t>(input_), reinterpret_cast<uintptr_t>(input_) + inputSize_);
        }
        return input_;
    }

    // After an input: false where the keeper must end (the pages are then left as they are).
    // Every `mapsEvery` inputs (1 in the check mode) the mapping list is read for what changed.
    kNoCoverage bool Restore() {
        ++inputs_;
        if (!SameProcess()) return false;
        if (inputs_ % (check_ ? 1 : kMapsEvery) == 0 && !SameMappings()) return false;
        pages_ = 0;
        for (size_t i = 0; i < count_; ++i)
            if (!PutBack(ranges_[i])) return false;
        if (check_) Compare();
        return true;
    }
    uint64_t PagesPutBack() const { return pages_; }
    // How much is kept: ranges and the bytes there at the save.
    size_t Ranges() const { return count_; }
    size_t SavedBytes() const { return saved_; }
    const char* Why() const { return why_; }

private:
    // The kernel's page-map scan and the userfaultfd features it needs, spelled out: older headers
    // lack them.
    struct ScanRegion {
        uint64_t start, end, categories;
    };
    struct ScanArg {
        uint64_t size, flags, start, end, walkEnd, vec, vecLen, maxPages, categoryInverted, categoryMask, categoryAnyofMask,
            returnMask;
    };
    static constexpr unsigned long kScan = _IOWR('f', 16, ScanArg);
    static constexpr uint64_t kWpMatching = 1 << 0, kCheckWpAsync = 1 << 1;
    static constexpr uint64_t kWritten = 1 << 1, kPresent = 1 << 3, kSwapped = 1 << 4;
    static constexpr uint64_t kWpAsync = 1 << 15, kWpUnpopulated = 1 << 13;
    static constexpr int kUserModeOnly = 1;
    static constexpr size_t kMaxRanges = 16384, kMaxRegions = 1 << 16, kMapsEvery = 16;

    struct Range {
        uintptr_t lo, hi;
        uint8_t* saved;    // the range's bytes at the save, at the same offsets
        uint8_t* present;  // a byte a page: 1 where the page was there at the save
        bool file;         // a page not there reads the file's bytes, not zeros
        char name[160];
    };
    struct Span {
        uintptr_t lo, hi;
        bool writable;
    };

    bool Fail(const char* why) {
        why_ = why;
        return false;
    }

    bool Start() {
        const char* check = std::getenv("PORTAL_FUZZ_RESTORE_CHECK");
        check_ = check && *check && std::strcmp(check, "0") != 0;
        page_ = static_cast<uintptr_t>(sysconf(_SC_PAGESIZE));
        // The plain copy of the C library: the sanitizer's checks read the shadow being put back.
        copy_ = reinterpret_cast<void* (*)(void*, const void*, size_t)>(dlsym(RTLD_NEXT, "memcpy"));
        if (!copy_) return Fail("no plain memcpy");
        uffd_ = static_cast<int>(syscall(SYS_userfaultfd, O_CLOEXEC | O_NONBLOCK | kUserModeOnly));
        if (uffd_ < 0) uffd_ = static_cast<int>(syscall(SYS_userfaultfd, O_CLOEXEC | O_NONBLOCK));
        if (uffd_ < 0) return Fail("userfaultfd is refused");
        uffdio_api api{};
        api.api = UFFD_API;
        api.features = kWpAsync | kWpUnpopulated;
        if (ioctl(uffd_, UFFDIO_API, &api) != 0) return Fail("userfaultfd lacks asynchronous write protection");
        pagemap_ = open("/proc/self/pagemap", O_RDONLY | O_CLOEXEC);
        stat_ = open("/proc/self/stat", O_RDONLY | O_CLOEXEC);
        if (pagemap_ < 0 || stat_ < 0) return Fail("no page map");
        regions_ = static_cast<ScanRegion*>(Map(kMaxRegions * sizeof(ScanRegion)));
        ranges_ = static_cast<Range*>(Map(kMaxRanges * sizeof(Range)));
        known_ = static_cast<Span*>(Map(kMaxRanges * sizeof(Span)));
        reserved_ = static_cast<Span*>(Map(kMaxRanges * sizeof(Span)));
        inputSize_ = 1 << 20;
        input_ = static_cast<char*>(Map(inputSize_));
        if (!regions_ || !ranges_ || !known_ || !reserved_ || !input_) return Fail("no memory for the lists");
        threads_ = Threads();
        if (threads_ != 1) return Fail("the keeper runs more than one thread");
        if (!FindRanges()) return false;
        for (size_t i = 0; i < count_; ++i)
            if (!SaveRange(ranges_[i])) return false;
        for (size_t i = 0; i < count_; ++i) {
            uffdio_register reg{};
            reg.range = {ranges_[i].lo, ranges_[i].hi - ranges_[i].lo};
            reg.mode = UFFDIO_REGISTER_MODE_WP;
            if (ioctl(uffd_, UFFDIO_REGISTER, &reg) != 0) return Fail("a mapping cannot be write-protected");
            if (!Protect(ranges_[i].lo, ranges_[i].hi)) return Fail("a mapping cannot be write-protected");
        }
        for (size_t i = 0; i < count_; ++i)
            if (!PutBack(ranges_[i])) return Fail("the page map cannot be scanned");
        FindKnown();
        SaveFiles();
        return true;
    }
    void Stop() {
        if (uffd_ >= 0) close(uffd_);
        if (pagemap_ >= 0) close(pagemap_);
        if (stat_ >= 0) close(stat_);
    }

    static void* Map(size_t size) {
        void* p = mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
        return p == MAP_FAILED ? nullptr : p;
    }

    // One line of the mapping list.
    struct Line {
        uintptr_t lo = 0, hi = 0;
        char perms[8] = "";
        unsigned long inode = 0;
        char path[256] = "";
    };
    // Calls `each(line)` for every mapping; reads into a buffer of its own (no heap).
    template <typename Each>
    kNoCoverage bool ForEachMapping(Each&& each) {
        const int fd = open("/proc/self/maps", O_RDONLY | O_CLOEXEC);
        if (fd < 0) return false;
        char* text = text_;
        constexpr size_t kText = sizeof text_;
        size_t have = 0;
        bool ok = true;
        for (;;) {
            const ssize_t n = read(fd, text + have, kText - 1 - have);
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) ok = false;
            if (n <= 0) break;
            have += static_cast<size_t>(n);
            text[have] = 0;
            char* start = text;
            while (char* end = std::strchr(start, '\n')) {
                *end = 0;
                Line line;
                unsigned long lo = 0, hi = 0, offset = 0;
                char device[16] = "";
                if (std::sscanf(start, "%lx-%lx %7s %lx %15s %lu %255s", &lo, &hi, line.perms, &offset, device, &line.inode, line.path) >= 6) {
                    line.lo = lo;
                    line.hi = hi;
                    if (!each(line)) ok = false;
                }
                start = end + 1;
            }
            have = static_cast<size_t>(text + have - start);
            std::memmove(text, start, have);
        }
        close(fd);
        return ok;
    }

    // The sanitizer's shadow: one reserved range for the whole address space.
    void ShadowBounds(uintptr_t& lo, uintptr_t& hi) {
        size_t scale = 3, offset = 0;
        __asan_get_shadow_mapping(&scale, &offset);
        lo = offset;
        hi = (uintptr_t(0x7fffffffffff) >> scale) + offset + 1;
        scale_ = scale;
        offset_ = offset;
    }

    bool Mine(uintptr_t lo, uintptr_t hi) const {
        auto inside = [&](const void* p, size_t size) {
            const auto at = reinterpret_cast<uintptr_t>(p);
            return lo < at + size && at < hi;
        };
        return inside(this, sizeof *this) || inside(regions_, kMaxRegions * sizeof(ScanRegion)) ||
               inside(ranges_, kMaxRanges * sizeof(Range)) || inside(known_, kMaxRanges * sizeof(Span)) ||
               inside(reserved_, kMaxRanges * sizeof(Span)) || inside(input_, inputSize_);
    }

    // The private writable mappings but the stack, and the shadow of each.
    bool FindRanges() {
        uintptr_t shadowLo = 0, shadowHi = 0;
        ShadowBounds(shadowLo, shadowHi);
        int here = 0;
        const auto stack = reinterpret_cast<uintptr_t>(&here);
        bool full = false;
        ForEachMapping([&](const Line& line) kNoCoverage {
            if (std::strcmp(line.perms, "---p") == 0 && !line.inode && reservedCount_ < kMaxRanges)
                reserved_[reservedCount_++] = {line.lo, line.hi, false};
            if (std::strncmp(line.perms, "rw-p", 4) != 0) return true;
            if (line.path[0] == '[' && std::strcmp(line.path, "[heap]") != 0) return true;  // the stack, the kernel's pages
            if (line.lo <= stack && stack < line.hi) return true;
            if (line.lo < shadowHi && shadowLo < line.hi) return true;
            if (Mine(line.lo, line.hi)) return true;
            if (count_ == kMaxRanges) return !(full = true);
            Range& r = ranges_[count_++];
            r = {line.lo, line.hi, nullptr, nullptr, line.inode != 0, {}};
            std::snprintf(r.name, sizeof r.name, "%lx-%lx %s", static_cast<unsigned long>(line.lo), static_cast<unsigned long>(line.hi),
                          line.path[0] ? line.path : "(anonymous)");
            return true;
        });
        if (full || count_ == 0) return Fail("too many mappings to keep");
        // Mappings that touch are scanned as one.
        size_t merged = 0;
        for (size_t i = 0; i < count_; ++i) {
            if (merged > 0 && ranges_[merged - 1].hi == ranges_[i].lo && ranges_[merged - 1].file == ranges_[i].file) {
                ranges_[merged - 1].hi = ranges_[i].hi;
                continue;
            }
            ranges_[merged++] = ranges_[i];
        }
        count_ = merged;
        // The shadow of each range, rounded out to pages, overlaps merged (the ranges come in
        // address order, and so do their shadows).
        const size_t plain = count_;
        for (size_t i = 0; i < plain; ++i) {
            const uintptr_t lo = ((ranges_[i].lo >> scale_) + offset_) & ~(page_ - 1);
            const uintptr_t hi = (((ranges_[i].hi >> scale_) + offset_) + page_ - 1) & ~(page_ - 1);
            Range& last = ranges_[count_ - 1];
            if (count_ > plain && lo <= last.hi) {
                if (hi > last.hi) last.hi = hi;
                continue;
            }
            if (count_ == kMaxRanges) return Fail("too many mappings to keep");
            ranges_[count_++] = {lo, hi, nullptr, nullptr, false, {}};
        }
        for (size_t i = plain; i < count_; ++i)
            std::snprintf(ranges_[i].name, sizeof ranges_[i].name, "%lx-%lx (shadow)", static_cast<unsigned long>(ranges_[i].lo),
                          static_cast<unsigned long>(ranges_[i].hi));
        return true;
    }

    // The pages there now, copied into a mapping of the range's size.
    bool SaveRange(Range& r) {
        const size_t pages = (r.hi - r.lo) / page_;
        r.saved = static_cast<uint8_t*>(Map(r.hi - r.lo));
        r.present = static_cast<uint8_t*>(Map(pages));
        if (!r.saved || !r.present) return Fail("no memory for the saved pages");
        for (uintptr_t at = r.lo; at < r.hi;) {
            ScanArg arg = Arg(at, r.hi, 0);
            arg.categoryAnyofMask = kPresent | kSwapped;
            arg.returnMask = kPresent | kSwapped;
            const long n = ioctl(pagemap_, kScan, &arg);
            if (n < 0) return Fail("the page map cannot be scanned");
            for (long k = 0; k < n; ++k) {
                copy_(r.saved + (regions_[k].start - r.lo), reinterpret_cast<const void*>(regions_[k].start), regions_[k].end - regions_[k].start);
                std::memset(r.present + (regions_[k].start - r.lo) / page_, 1, (regions_[k].end - regions_[k].start) / page_);
                saved_ += regions_[k].end - regions_[k].start;
            }
            at = arg.walkEnd;
        }
        return true;
    }

    ScanArg Arg(uintptr_t lo, uintptr_t hi, uint64_t flags) const {
        ScanArg arg{};
        arg.size = sizeof arg;
        arg.flags = flags;
        arg.start = lo;
        arg.end = hi;
        arg.vec = reinterpret_cast<uintptr_t>(regions_);
        arg.vecLen = kMaxRegions;
        return arg;
    }

    bool Protect(uintptr_t lo, uintptr_t hi) {
        uffdio_writeprotect wp{};
        wp.range = {lo, hi - lo};
        wp.mode = UFFDIO_WRITEPROTECT_MODE_WP;
        return syscall(SYS_ioctl, uffd_, UFFDIO_WRITEPROTECT, &wp) == 0;
    }

    // The pages of `r` written since the last scan, or gone (handed back to the system), get their
    // saved bytes again, then their protection. Only system calls between the copy and the
    // protection: a write there would go unseen.
    kNoCoverage bool PutBack(const Range& r) {
        for (uintptr_t at = r.lo; at < r.hi;) {
            ScanArg arg = Arg(at, r.hi, kCheckWpAsync);
            // Written, or not there: a page there at the save and gone since must come back too
            // (one swapped out comes back the same way).
            arg.categoryInverted = kPresent;
            arg.categoryAnyofMask = kWritten | kPresent;
            arg.returnMask = kWritten;
            const long n = syscall(SYS_ioctl, pagemap_, kScan, &arg);
            if (n < 0) return Fail("the page map scan was refused");
            for (long k = 0; k < n; ++k) {
                const ScanRegion& g = regions_[k];
                const bool written = g.categories & kWritten;
                // Pages not there now and not written: only those there at the save need them back.
                if (!written && !std::memchr(r.present + (g.start - r.lo) / page_, 1, (g.end - g.start) / page_)) continue;
                bool acted = written;
                for (uintptr_t p = g.start; p < g.end;) {
                    const bool was = r.present[(p - r.lo) / page_];
                    uintptr_t q = p + page_;
                    while (q < g.end && bool(r.present[(q - r.lo) / page_]) == was) q += page_;
                    if (was) {
                        copy_(reinterpret_cast<void*>(p), r.saved + (p - r.lo), q - p);
                        acted = true;
                    } else if (written) {
                        syscall(SYS_madvise, p, q - p, MADV_DONTNEED);
                    }
                    if (was || written) pages_ += (q - p) / page_;
                    p = q;
                }
                if (acted && !Protect(g.start, g.end)) return Fail("the pages put back cannot be protected again");
            }
            at = arg.walkEnd;
        }
        return true;
    }

    // Every kept page against its saved bytes (PORTAL_FUZZ_RESTORE_CHECK=1).
    __attribute__((no_sanitize("address", "coverage"))) void Compare() const {
        for (size_t i = 0; i < count_; ++i) {
            const Range& r = ranges_[i];
            for (uintptr_t p = r.lo; p < r.hi; p += page_) {
                const auto* now = reinterpret_cast<const volatile uint64_t*>(p);
                const bool was = r.present[(p - r.lo) / page_];
                const auto* then = reinterpret_cast<const uint64_t*>(r.saved + (p - r.lo));
                for (size_t w = 0; w < page_ / 8; ++w) {
                    if (was ? now[w] == then[w] : (r.file || now[w] == 0)) continue;
                    std::fprintf(stderr, "fuzz: the page at %lx of mapping %s differs from its saved bytes\n",
                                 static_cast<unsigned long>(p), r.name);
                    std::abort();
                }
            }
        }
    }

    // One thread, the same files open.
    kNoCoverage int Threads() const {
        char text[1024];
        const ssize_t n = pread(stat_, text, sizeof text - 1, 0);
        if (n <= 0) return -1;
        text[n] = 0;
        const char* p = std::strrchr(text, ')');  // after the program's name, which may hold anything
        for (int field = 2; p && field < 20; ++field) p = std::strchr(p + 1, ' ');
        return p ? std::atoi(p + 1) : -1;
    }
    void SaveFiles() {
        files_ = 0;
        struct stat st {};
        for (int fd = 0; fd < kMaxFiles; ++fd)
            if (fstat(fd, &st) == 0) {
                open_[files_] = fd;
                openId_[files_++] = {st.st_dev, st.st_ino};
            }
    }
    // The files open at the save still open; one the input opened, among the lowest free numbers
    // (where a new file goes), belongs to what is put back (a connection's wake-up pipe, say) and
    // is closed with it.
    kNoCoverage bool SameFiles() {
        int free = 0;
        struct stat st {};
        for (int fd = 0, k = 0; fd < kMaxFiles && (free < 8 || k < files_); ++fd) {
            const bool wasOpen = k < files_ && open_[k] == fd;
            if (wasOpen) ++k;
            const bool isOpen = fstat(fd, &st) == 0;
            // Closed, or closed and its number taken by another file (a connection's new wake-up
            // socket): the kernel's side of a file is not put back.
            if (wasOpen && (!isOpen || openId_[k - 1].dev != st.st_dev || openId_[k - 1].inode != st.st_ino)) {
                std::snprintf(whyText_, sizeof whyText_, "an input closed file %d of the saved state", fd);
                return false;
            }
            if (isOpen && !wasOpen) close(fd);
            if (!wasOpen) ++free;
        }
        return true;
    }
    kNoCoverage bool SameProcess() {
        if (Threads() != threads_) return Fail("an input left a thread running");
        if (!SameFiles()) return Fail(whyText_);
        // A saved range unmapped (msync finds holes without touching the pages).
        for (size_t i = 0; i < count_; ++i)
            if (syscall(SYS_msync, ranges_[i].lo, ranges_[i].hi - ranges_[i].lo, MS_ASYNC) != 0) return Fail("an input unmapped a saved mapping");
        return true;
    }

    // The mappings there once the save is done (kept or not: the stack, the shadow, shared and
    // read-only ones, this class's own), in address order.
    void FindKnown() {
        knownCount_ = 0;
        ForEachMapping([&](const Line& line) kNoCoverage {
            if (knownCount_ < kMaxRanges) known_[knownCount_++] = {line.lo, line.hi, std::strncmp(line.perms, "rw-p", 4) == 0};
            return true;
        });
    }
    void Know(uintptr_t lo, uintptr_t hi) {
        if (knownCount_ == kMaxRanges) return;
        size_t at = knownCount_;
        while (at > 0 && known_[at - 1].lo > lo) {
            known_[at] = known_[at - 1];
            --at;
        }
        known_[at] = {lo, hi, true};
        ++knownCount_;
    }
    // The first known span that ends after `at`.
    kNoCoverage const Span* KnownAfter(uintptr_t at) const {
        size_t lo = 0, hi = knownCount_;
        while (lo < hi) {
            const size_t mid = (lo + hi) / 2;
            if (known_[mid].hi <= at) lo = mid + 1;
            else hi = mid;
        }
        return lo < knownCount_ ? &known_[lo] : nullptr;
    }
    // The kept mappings still writable; what an input mapped besides, unmapped (reserved again
    // inside the allocator's reservations).
    kNoCoverage bool SameMappings() {
        bool readOnly = false;
        size_t fresh = 0;
        const bool ok = ForEachMapping([&](const Line& line) kNoCoverage {
            if (std::strncmp(line.perms, "rw-p", 4) != 0) {
                for (const Span* k = KnownAfter(line.lo); k && k < known_ + knownCount_ && k->lo < line.hi; ++k)
                    if (k->writable) readOnly = true;
                return true;
            }
            if (line.inode || (line.path[0] == '[' && std::strcmp(line.path, "[heap]") != 0)) return true;
            // The parts of the mapping that no known writable one covers: made by the input (a piece
            // of a reservation that the allocator mapped is new too).
            auto add = [&](uintptr_t lo, uintptr_t hi) kNoCoverage {
                if (lo < hi && fresh < std::size(fresh_)) fresh_[fresh++] = {lo, hi, true};
            };
            uintptr_t at = line.lo;
            for (const Span* k = KnownAfter(line.lo); at < line.hi; ++k) {
                if (!k || k == known_ + knownCount_ || k->lo >= line.hi) {
                    add(at, line.hi);
                    break;
                }
                if (!k->writable) continue;
                add(at, k->lo);
                if (k->hi > at) at = k->hi;
            }
            return true;
        });
        if (!ok) return Fail("the mapping list cannot be read");
        if (readOnly) return Fail("an input took the writing right off a saved mapping");
        for (size_t i = 0; i < fresh; ++i) Drop(fresh_[i]);
        return true;
    }
    // Whether a span holds `lo`; if so `lo` moves to its end (at most `hi`).
    kNoCoverage static bool Covered(uintptr_t& lo, uintptr_t hi, const Span* spans, size_t n) {
        for (size_t i = 0; i < n; ++i)
            if (spans[i].lo <= lo && lo < spans[i].hi) {
                lo = spans[i].hi < hi ? spans[i].hi : hi;
                return true;
            }
        return false;
    }
    kNoCoverage void Drop(const Span& s) {
        uintptr_t at = s.lo;
        const bool reserved = Covered(at, s.hi, reserved_, reservedCount_);
        if (reserved) {
            mmap(reinterpret_cast<void*>(s.lo), s.hi - s.lo, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE | MAP_FIXED, -1, 0);
        } else {
            munmap(reinterpret_cast<void*>(s.lo), s.hi - s.lo);
        }
        // Its shadow unpoisoned (dropped) where no kept range's shadow is, for whatever maps there next.
        const uintptr_t lo = ((s.lo >> scale_) + offset_ + page_ - 1) & ~(page_ - 1);
        const uintptr_t hi = ((s.hi >> scale_) + offset_) & ~(page_ - 1);
        if (reserved || lo >= hi) return;
        for (size_t i = 0; i < count_; ++i)
            if (lo < ranges_[i].hi && ranges_[i].lo < hi) return;
        madvise(reinterpret_cast<void*>(lo), hi - lo, MADV_DONTNEED);
    }

    static constexpr int kMaxFiles = 1024;
    const char* why_ = "";
    bool check_ = false;
    mutable size_t scale_ = 3;
    mutable uintptr_t offset_ = 0;
    uintptr_t page_ = 4096;
    void* (*copy_)(void*, const void*, size_t) = nullptr;
    int uffd_ = -1, pagemap_ = -1, stat_ = -1;
    int threads_ = 1;
    int open_[kMaxFiles] = {};
    struct FileId {
        dev_t dev;
        ino_t inode;
    } openId_[kMaxFiles] = {};
    int files_ = 0;
    ScanRegion* regions_ = nullptr;
    Range* ranges_ = nullptr;
    size_t count_ = 0;
    Span* known_ = nullptr;
    size_t knownCount_ = 0;
    Span* reserved_ = nullptr;
    size_t reservedCount_ = 0;
    Span fresh_[256] = {};
    char text_[1 << 16] = {};
    char whyText_[384] = {};
    uint64_t inputs_ = 0, pages_ = 0;
    size_t saved_ = 0;
    char* input_ = nullptr;
    size_t inputSize_ = 0;
};

}  // namespace HostilePushes
