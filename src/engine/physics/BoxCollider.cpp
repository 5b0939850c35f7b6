/*
 * Builds the world-space box of a box collider from its object's current transform.
 */
#include "engine/physics/BoxCollider.h"

#include "engine/GameObject.h"

namespace engine {

OrientedBox BoxCollider::worldBox() const {
    const Transform& t = transform();
    Quaternion rotation = t.rotation();
    OrientedBox box;
    box.center = t.TransformPoint(center);
    box.axes[0] = rotation * Vector3(1, 0, 0);
    box.axes[1] = rotation * Vector3(0, 1, 0);
    box.axes[2] = rotation * Vector3(0, 0, 1);
    // abs keeps a mirrored scale from giving negative extents: size 2 at scale -3 gives 3.
    box.halfExtents = glm::abs(size * t.lossyScale()) * 0.5f;
    return box;
}

} // namespace engine
