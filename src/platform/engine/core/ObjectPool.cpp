#include "platform/engine/core/ObjectPool.h"

#include <mutex>
#include <new>
#include <vector>

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define PORTAL_POOL_OFF 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
#define PORTAL_POOL_OFF 1
#endif
#endif

namespace Platform {

namespace {
// Blocks go in steps of 8 bytes. A block whose size is an odd multiple of 8 holds a type whose
// size is no multiple of 16, so that type needs at most 8-byte alignment; every other block size is
// a multiple of 16 and its slab (16-aligned from the general allocator) keeps all its blocks so.
constexpr size_t kGrain = 8;
constexpr size_t kLargest = 1024;  // bigger objects go to the general allocator
constexpr size_t kSlab = 64 * 1024;

struct FreeBlock {
    FreeBlock* next;
};

struct Pools {
    std::mutex lock;  // objects may be made off the main thread (loading)
    FreeBlock* free[kLargest / kGrain + 1] = {};
    char* cursor[kLargest / kGrain + 1] = {};
    char* end[kLargest / kGrain + 1] = {};
    size_t inUse = 0, reserved = 0;
};

Pools& Shared() {
    static Pools* pools = new Pools;  // never freed: objects may outlive static destruction
    return *pools;
}
}  // namespace

void* ObjectPool::Allocate(size_t size) {
#ifdef PORTAL_POOL_OFF
    return ::operator new(size);
#else
    if (size == 0 || size > kLargest) return ::operator new(size);
    const size_t cls = (size + kGrain - 1) / kGrain;
    const size_t block = cls * kGrain;
    Pools& p = Shared();
    std::lock_guard<std::mutex> hold(p.lock);
    p.inUse += block;
    if (FreeBlock* f = p.free[cls]) {
        p.free[cls] = f->next;
        return f;
    }
    if (p.cursor[cls] == p.end[cls]) {
        const size_t slab = kSlab / block * block;
        p.cursor[cls] = static_cast<char*>(::operator new(slab));
        p.end[cls] = p.cursor[cls] + slab;
        p.reserved += slab;
    }
    void* out = p.cursor[cls];
    p.cursor[cls] += block;
    return out;
#endif
}

void ObjectPool::Free(void* ptr, size_t size) noexcept {
#ifdef PORTAL_POOL_OFF
    ::operator delete(ptr);
    (void)size;
#else
    if (!ptr) return;
    if (size == 0 || size > kLargest) {
        ::operator delete(ptr);
        return;
    }
    const size_t cls = (size + kGrain - 1) / kGrain;
    Pools& p = Shared();
    std::lock_guard<std::mutex> hold(p.lock);
    p.inUse -= cls * kGrain;
    auto* f = static_cast<FreeBlock*>(ptr);
    f->next = p.free[cls];
    p.free[cls] = f;
#endif
}

size_t ObjectPool::BytesInUse() {
    Pools& p = Shared();
    std::lock_guard<std::mutex> hold(p.lock);
    return p.inUse;
}

size_t ObjectPool::BytesReserved() {
    Pools& p = Shared();
    std::lock_guard<std::mutex> hold(p.lock);
    return p.reserved;
}

}  // namespace Platform
