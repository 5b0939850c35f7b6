#pragma once
#include "engine/Component.h"

namespace engine {
class Transform;
}

namespace game {

// Turns a windmill's rotor about its own up axis, 150 degrees per second.
class WindMillRotator : public engine::Component {
public:
    engine::Transform* rotatorTrans = nullptr;

protected:
    void Update() override;
};

} // namespace game
