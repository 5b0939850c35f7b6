#pragma once
#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {
class Camera;
}

namespace game {

// Speed shake and short jolts added to the main camera's view matrix only (the
// camera's transform is left to the follow), and the sky camera kept aligned.
class CameraShaker : public engine::Component {
public:
    engine::Camera* skyCamera = nullptr;
    float targetShakeAmount = 0.1f;
    float targetRotationAmount = 0.1f;
    float targetSpeed = 10.f;
    float curShakeAmount = 0.f, curRotationAmount = 0.f, curSpeed = 0.f;
    float damping = 8.f;
    engine::Camera* cam = nullptr;
    float mod1 = 0.f, mod2 = 0.f, mod3 = 0.f;
    float timer = 0.f;
    engine::Vector3 seed{0.f};
    engine::Vector3 shakePosition{0.f};
    engine::Quaternion shakeRotation{1.f, 0.f, 0.f, 0.f};

    void ShakeWithSpeed(float speed);
    void CrashWithSpeed(float speed);
    void FallShake(float fallStrength);
    static void NormalizeQuaternion(engine::Quaternion& q);
    // Writes the shaken view from the camera's transform as it is now and keeps the
    // sky camera aligned. The follow calls it again after placing the camera, since
    // it may update after this component in a frame.
    void ApplyView();

protected:
    void Awake() override;
    void LateUpdate() override;
};

} // namespace game
