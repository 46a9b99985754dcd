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

}  // namespace Platform
