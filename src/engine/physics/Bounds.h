#pragma once
#include "engine/Math.h"

namespace engine {

// An axis-aligned box in world space: what a collider covers, for quick rejection.
struct Bounds {
    Vector3 center{0.f};
    Vector3 extents{0.f}; // half the size

    Vector3 size() const { return extents * 2.f; }
    Vector3 min() const { return center - extents; }
    Vector3 max() const { return center + extents; }
    bool Contains(const Vector3& p) const {
        Vector3 d = glm::abs(p - center);
        return d.x <= extents.x && d.y <= extents.y && d.z <= extents.z;
    }
    // Touching faces count as intersecting.
    bool Intersects(const Bounds& o) const {
        Vector3 d = glm::abs(o.center - center);
        Vector3 r = extents + o.extents;
        return d.x <= r.x && d.y <= r.y && d.z <= r.z;
    }
};

} // namespace engine
