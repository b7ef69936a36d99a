#pragma once
// Blocks for the game objects, by size class, out of large slabs: a turn base
// makes and frees hundreds of thousands of objects at once, which the general
// heap serves slowly (and frees more slowly still). A slab goes back to the
// heap when the last object of its size class is freed (one is kept for the
// next turn base).
//
// The model lives on the user-interface thread only; the pool takes no locks.
// Builds with AddressSanitizer use the general heap, so that it still sees
// every block.

#include <cstddef>

class CObjectPool {
public:
    static void* Allocate(std::size_t size);
    static void Free(void* block, std::size_t size) noexcept;
    // Blocks of the size class of `size` handed out and not yet freed.
    static std::size_t GetLiveCount(std::size_t size);
};

// The pool behind a standard container (small arrays made by the ten thousand).
template <class T>
struct CPoolAllocator {
    using value_type = T;

    CPoolAllocator() = default;
    template <class U>
    CPoolAllocator(const CPoolAllocator<U>&) noexcept {}

    T* allocate(std::size_t count) { return static_cast<T*>(CObjectPool::Allocate(count * sizeof(T))); }
    void deallocate(T* block, std::size_t count) noexcept { CObjectPool::Free(block, count * sizeof(T)); }

    template <class U>
    bool operator==(const CPoolAllocator<U>&) const noexcept {
        return true;
    }
};
