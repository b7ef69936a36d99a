#include "model/collections/CObjectPool.h"

#include <new>

namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kPooled = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kPooled = false;
#else
constexpr bool kPooled = true;
#endif
#else
constexpr bool kPooled = true;
#endif

constexpr std::size_t kGranule = 16;
constexpr std::size_t kLargestBlock = 1024;
constexpr std::size_t kClasses = kLargestBlock / kGranule;
constexpr std::size_t kSlabBytes = 64 * 1024;

struct FreeBlock {
    FreeBlock* next;
};

// A slab begins with the link to the slab made before it; its blocks follow
// at the next granule.
struct SlabHead {
    SlabHead* next;
};
constexpr std::size_t kHeadBytes = kGranule;
static_assert(sizeof(SlabHead) <= kHeadBytes && kGranule % alignof(std::max_align_t) == 0);

unsigned char* BlockAt(SlabHead* slab, std::size_t index, std::size_t blockSize) {
    return reinterpret_cast<unsigned char*>(slab) + kHeadBytes + index * blockSize;
}

struct SizeClass {
    FreeBlock* free = nullptr;
    SlabHead* slabs = nullptr;
    std::size_t live = 0;
};

// Plain data without a destructor: objects freed during the exit still find it.
SizeClass g_Classes[kClasses];

std::size_t ClassOf(std::size_t size) {
    return (size + kGranule - 1) / kGranule - 1;
}

std::size_t BlockSizeOf(std::size_t size) {
    return (ClassOf(size) + 1) * kGranule;
}

bool IsPooled(std::size_t size) {
    return kPooled && size != 0 && size <= kLargestBlock;
}

std::size_t BlocksPerSlab(std::size_t blockSize) {
    return (kSlabBytes - kHeadBytes) / blockSize;
}

// Threads the slab's blocks onto the free list front to back, so that objects
// made one after the other lie side by side.
void Thread(SizeClass& sizeClass, SlabHead* slab, std::size_t blockSize) {
    FreeBlock* next = sizeClass.free;
    for (std::size_t i = BlocksPerSlab(blockSize); i-- > 0;) {
        auto* block = reinterpret_cast<FreeBlock*>(BlockAt(slab, i, blockSize));
        block->next = next;
        next = block;
    }
    sizeClass.free = next;
}

void Grow(SizeClass& sizeClass, std::size_t blockSize) {
    auto* slab = static_cast<SlabHead*>(::operator new(kHeadBytes + BlocksPerSlab(blockSize) * blockSize));
    slab->next = sizeClass.slabs;
    sizeClass.slabs = slab;
    Thread(sizeClass, slab, blockSize);
}

// Every block is free: all slabs but one go back to the heap. Keeping one
// spares a class whose single object comes and goes a new slab each time.
void Release(SizeClass& sizeClass, std::size_t blockSize) {
    SlabHead* kept = sizeClass.slabs;
    if (!kept || !kept->next) return;
    while (SlabHead* slab = kept->next) {
        kept->next = slab->next;
        ::operator delete(slab);
    }
    sizeClass.free = nullptr;
    Thread(sizeClass, kept, blockSize);
}

}  // namespace

void* CObjectPool::Allocate(std::size_t size) {
    if (!IsPooled(size)) return ::operator new(size);
    SizeClass& sizeClass = g_Classes[ClassOf(size)];
    if (!sizeClass.free) Grow(sizeClass, BlockSizeOf(size));
    FreeBlock* block = sizeClass.free;
    sizeClass.free = block->next;
    ++sizeClass.live;
    return block;
}

void CObjectPool::Free(void* block, std::size_t size) noexcept {
    if (!block) return;
    if (!IsPooled(size)) {
        ::operator delete(block);
        return;
    }
    SizeClass& sizeClass = g_Classes[ClassOf(size)];
    auto* freed = static_cast<FreeBlock*>(block);
    freed->next = sizeClass.free;
    sizeClass.free = freed;
    if (--sizeClass.live == 0) Release(sizeClass, BlockSizeOf(size));
}

std::size_t CObjectPool::GetLiveCount(std::size_t size) {
    return IsPooled(size) ? g_Classes[ClassOf(size)].live : 0;
}
