#pragma once
#include <cstddef>

namespace engine {

// Recycled memory for the small objects the engine makes and drops all through a
// ride (timed-sequence frames, tweens): a free list per size class, so once a ride
// has warmed up they come and go without the heap. Blocks are kept for the life of
// the thread that freed them (a class grows a chunk of blocks at a time, and never
// shrinks); sizes above the largest class go to the heap as usual.
// Under AddressSanitizer every block goes to the heap, so misuse is still caught.
namespace BlockPool {
void* Allocate(std::size_t size);
void Release(void* block, std::size_t size) noexcept;
} // namespace BlockPool

// A standard allocator over the pool, for allocate_shared and the like.
template <class T>
struct PoolAllocator {
    using value_type = T;
    PoolAllocator() = default;
    template <class U>
    PoolAllocator(const PoolAllocator<U>&) {} // NOLINT: rebinding
    static_assert(alignof(T) <= __STDCPP_DEFAULT_NEW_ALIGNMENT__, "pooled blocks have the heap's usual alignment");
    T* allocate(std::size_t n) { return static_cast<T*>(BlockPool::Allocate(n * sizeof(T))); }
    void deallocate(T* p, std::size_t n) noexcept { BlockPool::Release(p, n * sizeof(T)); }
    template <class U>
    bool operator==(const PoolAllocator<U>&) const {
        return true;
    }
};

} // namespace engine
