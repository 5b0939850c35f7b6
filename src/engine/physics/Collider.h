#pragma once
#include "engine/Component.h"
#include "engine/physics/Bounds.h"
#include "engine/physics/OrientedBox.h"

namespace engine {

class Rigidbody;

// A volume that takes part in trigger checks while it is enabled on an active
// object. Pairs where at least one side is a trigger report OnTriggerEnter once
// when they start to overlap and OnTriggerExit once when they stop, or when
// either side is disabled, deactivated or destroyed.
class Collider : public Component {
public:
    bool isTrigger = false;

    // The body this collider moves with: a Rigidbody on its object or a parent.
    Rigidbody* attachedRigidbody() const;
    // The volume in world space, from the object's current transform.
    virtual OrientedBox worldBox() const = 0;
    Bounds bounds() const { return worldBox().bounds(); }

protected:
    // Subclasses overriding these call the base: it is what registers the volume.
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld;
    int worldIndex_ = -1; // slot in the physics world while registered
};

} // namespace engine
