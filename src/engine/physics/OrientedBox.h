#pragma once
#include "engine/Math.h"
#include "engine/physics/Bounds.h"

namespace engine {

// A box in world space with its own axes: a box collider after its object's
// position, rotation and scale.
struct OrientedBox {
    Vector3 center{0.f};
    Vector3 axes[3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}; // unit, orthogonal
    Vector3 halfExtents{0.5f};

    Bounds bounds() const;
    bool Contains(const Vector3& point) const;
    // Separating-axis test over the 15 candidate axes; touching counts as overlap.
    static bool Overlaps(const OrientedBox& a, const OrientedBox& b);
};

} // namespace engine
