#include "engine/BlockPool.h"

#include <algorithm>
#include <array>
#include <new>

namespace engine::BlockPool {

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

constexpr std::size_t kGranule = 64;
constexpr std::size_t kClasses = 64;       // blocks up to 4 KiB
constexpr std::size_t kChunkBytes = 16384; // a class grows by a chunk of blocks at a time

struct FreeBlock {
    FreeBlock* next;
};

thread_local std::array<FreeBlock*, kClasses> freeLists{};

// The class of a size, or kClasses when it is too big to pool.
std::size_t ClassOf(std::size_t size) {
    const std::size_t index = (size + kGranule - 1) / kGranule;
    return index == 0 ? 0 : index - 1;
}

// Carves a new chunk into blocks of class c on its free list.
void Grow(std::size_t c) {
    const std::size_t blockBytes = (c + 1) * kGranule;
    const std::size_t count = std::max<std::size_t>(1, kChunkBytes / blockBytes);
    auto* chunk = static_cast<char*>(::operator new(count* blockBytes));
    for (std::size_t i = count; i-- > 0;) {
        auto* block = reinterpret_cast<FreeBlock*>(chunk + i * blockBytes);
        block->next = freeLists[c];
        freeLists[c] = block;
    }
}

} // namespace

void* Allocate(std::size_t size) {
    const std::size_t c = ClassOf(size);
    if (!kPooled || c >= kClasses) return ::operator new(size);
    if (!freeLists[c]) Grow(c);
    FreeBlock* block = freeLists[c];
    freeLists[c] = block->next;
    return block;
}

void Release(void* block, std::size_t size) noexcept {
    if (!block) return;
    const std::size_t c = ClassOf(size);
    if (!kPooled || c >= kClasses) {
        ::operator delete(block);
        return;
    }
    auto* freed = static_cast<FreeBlock*>(block); // chunks are never given back: blocks only change lists
    freed->next = freeLists[c];
    freeLists[c] = freed;
}

} // namespace engine::BlockPool
