/*
 * Hands out unique ids, counting from 1, through a relaxed atomic counter.
 */
#include "engine/render/RenderIds.h"

#include <atomic>

namespace engine {

uint64_t NextRenderResourceId() {
    static std::atomic<uint64_t> next{1};
    return next.fetch_add(1, std::memory_order_relaxed);
}

} // namespace engine
