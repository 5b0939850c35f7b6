#include "engine/ComponentCast.h"

#include <atomic>

namespace engine {

void CastRow::Remember(uint32_t kind, int32_t offset) {
    if (kind >= offsets.size()) offsets.resize(kind + 1, kUnknown);
    offsets[kind] = offset;
}

uint32_t NextCastKind() {
    static std::atomic<uint32_t> next{0};
    return next.fetch_add(1, std::memory_order_relaxed);
}

} // namespace engine
