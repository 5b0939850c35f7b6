/*
 * Derives integers, floats and points from the current Engine's one generator, so the number and
 * order of draws decide all later results.
 */
#include "engine/Random.h"

#include "engine/Engine.h"

namespace engine::Random {

void InitState(uint32_t seed) { Engine::Current().randomSource().seed(seed); }

uint32_t NextUInt() { return static_cast<uint32_t>(Engine::Current().randomSource()()); }

int Range(int minInclusive, int maxExclusive) {
    // An empty range returns before drawing, leaving the sequence where it was.
    if (maxExclusive <= minInclusive) return minInclusive;
    uint32_t span = static_cast<uint32_t>(maxExclusive - minInclusive);
    // The remainder picks the offset: for Range(3, 7) the span is 4, and a draw of 10 gives 3 + 2
    // = 5.
    return minInclusive + static_cast<int>(NextUInt() % span);
}

float value() { return static_cast<float>(NextUInt()) / 4294967295.f; }

float Range(float minInclusive, float maxInclusive) {
    float v = minInclusive + (maxInclusive - minInclusive) * value();
    // Rounding of the sum must not step outside the range the caller gave.
    return minInclusive <= maxInclusive ? Mathf::Clamp(v, minInclusive, maxInclusive)
                                        : Mathf::Clamp(v, maxInclusive, minInclusive);
}

Vector3 insideUnitSphere() {
    // Redraws until the point falls inside, so the number of draws consumed varies.
    for (;;) {
        Vector3 p{Range(-1.f, 1.f), Range(-1.f, 1.f), Range(-1.f, 1.f)};
        if (glm::dot(p, p) <= 1.f) return p;
    }
}

Vector2 insideUnitCircle() {
    for (;;) {
        Vector2 p{Range(-1.f, 1.f), Range(-1.f, 1.f)};
        if (glm::dot(p, p) <= 1.f) return p;
    }
}

} // namespace engine::Random
