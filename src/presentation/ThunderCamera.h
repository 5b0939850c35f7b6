#pragma once
#include "engine/Component.h"

namespace engine {
class Camera;
}

namespace game {

// A camera that renders a depth texture (the lightning flash pass reads it).
class ThunderCamera : public engine::Component {
public:
    engine::Camera* _camera = nullptr;

protected:
    void Awake() override;
};

} // namespace game
