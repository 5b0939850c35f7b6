#pragma once
#include "engine/physics/Collider.h"

namespace engine {

// A box in its object's local space (center and size before the object's scale).
class BoxCollider : public Collider {
public:
    Vector3 center{0.f};
    Vector3 size{1.f};

    OrientedBox worldBox() const override;
};

} // namespace engine
