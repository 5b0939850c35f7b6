#pragma once
#include "engine/Component.h"

namespace engine {
class Camera;
}

namespace game {

// Keeps the whole bike in view on any screen shape: the camera's vertical field
// of view widens until the horizontal one is at least `minHorizontalFov`
// (a tall phone screen would otherwise crop the bike's ends).
class CameraScreenFit : public engine::Component {
public:
    float verticalFov = 38.f;
    float minHorizontalFov = 30.f;
    engine::Camera* camera = nullptr;

    // The vertical field of view for a screen of that aspect (width over height).
    float FovFor(float aspect) const;

protected:
    void LateUpdate() override;
};

} // namespace game
