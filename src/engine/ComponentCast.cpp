#include "engine/ComponentCast.h"

#include <algorithm>
#include <atomic>

namespace engine {

void CastRow::Remember(uint32_t kind, int32_t offset) {
    // Room for the kinds asked next: a row grows a few times in a run, not per kind.
    if (kind >= offsets.size()) offsets.resize(std::max<size_t>({kind + 1, offsets.size() * 2, 32}), kUnknown);
    offsets[kind] = offset;
}

uint32_t NextCastKind() {
    static std::atomic<uint32_t> next{0};
    return next.fetch_add(1, std::memory_order_relaxed);
}

} // namespace engine
