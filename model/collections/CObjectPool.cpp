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

// Freed blocks are handed out again first, then the untouched rest of the
// newest slab from front to back, so that objects made one after the other lie
// side by side and a slab is written only when its blocks are used.
struct SizeClass {
    FreeBlock* free = nullptr;
    SlabHead* slabs = nullptr;
    unsigned char* next = nullptr;  // the first untouched block of the newest slab
    unsigned char* end = nullptr;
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

void StartAt(SizeClass& sizeClass, SlabHead* slab, std::size_t blockSize) {
    sizeClass.next = BlockAt(slab, 0, blockSize);
    sizeClass.end = BlockAt(slab, BlocksPerSlab(blockSize), blockSize);
}

// Out of line, so that the common paths stay short.
[[gnu::noinline]] void Grow(SizeClass& sizeClass, std::size_t blockSize) {
    auto* slab = static_cast<SlabHead*>(::operator new(kHeadBytes + BlocksPerSlab(blockSize) * blockSize));
    slab->next = sizeClass.slabs;
    sizeClass.slabs = slab;
    StartAt(sizeClass, slab, blockSize);
}

// Every block is free: all slabs but one go back to the heap. Keeping one
// spares a class whose single object comes and goes a new slab each time.
[[gnu::noinline]] void Release(SizeClass& sizeClass, std::size_t blockSize) {
    SlabHead* kept = sizeClass.slabs;
    if (!kept || !kept->next) return;
    while (SlabHead* slab = kept->next) {
        kept->next = slab->next;
        ::operator delete(slab);
    }
    sizeClass.free = nullptr;
    StartAt(sizeClass, kept, blockSize);
}

}  // namespace

void* CObjectPool::Allocate(std::size_t size) {
    if (!IsPooled(size)) return ::operator new(size);
    SizeClass& sizeClass = g_Classes[ClassOf(size)];
    ++sizeClass.live;
    if (FreeBlock* block = sizeClass.free) {
        sizeClass.free = block->next;
        return block;
    }
    const std::size_t blockSize = BlockSizeOf(size);
    if (sizeClass.next == sizeClass.end) Grow(sizeClass, blockSize);
    void* block = sizeClass.next;
    sizeClass.next += blockSize;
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
