#pragma once
#include "common/RideLinks.h"
#include "engine/Component.h"

namespace game {

class CameraMover;
class CameraShaker;

// The chase camera and its shake as the motorbike drives them.
class RideCamera : public engine::Component, public IRideCamera {
public:
    CameraShaker* shaker = nullptr;
    CameraMover* mover = nullptr; // on the bike; found when the bike appears

    void ShakeForCrash(float speedKmh) override;
    void ShakeForLanding(float wheelieValue) override;
    void ShakeContinuous(float amount) override;
    void PushForCrash() override;
    void ResetCamera() override;

private:
    CameraMover* Mover();
};

} // namespace game
