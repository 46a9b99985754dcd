#pragma once
// ObjectPool: the memory of the engine's objects (game objects and components), in slabs grouped by
// size. Objects of one size then lie side by side in the order they were made, so a frame that
// walks many components reads memory in a row, and no object pays the general allocator's
// per-block overhead. Freed blocks are kept for reuse, not returned. Under the address and thread
// sanitizers every object gets a block of its own, so misuse of freed objects is still caught.

#include <cstddef>

namespace Platform {

class ObjectPool {
public:
    static void* Allocate(size_t size);
    static void Free(void* p, size_t size) noexcept;
    // Bytes of blocks handed out and not freed, and bytes of slabs taken from the general allocator.
    static size_t BytesInUse();
    static size_t BytesReserved();
};

// An allocator over the pools, for the small lists every object has (its components): one block
// of the pools costs less than the general allocator's smallest.
template <class T>
struct PoolAllocator {
    using value_type = T;
    PoolAllocator() = default;
    template <class U>
    PoolAllocator(const PoolAllocator<U>&) noexcept {}
    T* allocate(size_t n) { return static_cast<T*>(ObjectPool::Allocate(n * sizeof(T))); }
    void deallocate(T* p, size_t n) noexcept { ObjectPool::Free(p, n * sizeof(T)); }
    template <class U>
    bool operator==(const PoolAllocator<U>&) const noexcept { return true; }
};

}  // namespace Platform
