#pragma once
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"

namespace engine {
class Camera;
class Rigidbody;
} // namespace engine

namespace game {

class CameraShaker;
class MotorMover;

// The first-person camera at the rider's eye: follows an anchor on the bike with
// damping, pushes forward under braking, lifts during a wheelie, widens its field
// of view with speed, and on a crash rides a thrown "Head" body.
class CameraMover : public engine::Component {
public:
    float strafeDamping = 3.5f;
    MotorMover* motorMover = nullptr;
    float oldStrafeX = 0.f;
    float forwardDistance = 0.f;
    engine::Transform* cameraTrans = nullptr;
    engine::Transform* parentTrans = nullptr;
    engine::GameObject* headObj = nullptr;
    engine::Transform* headTrans = nullptr;
    engine::Rigidbody* headRigid = nullptr;
    float wheelieHeightCoeff = 0.004f;
    float wheelieStrafeCoeff = 0.002f;
    float wheelieHeightTarget = 0.f;
    float maxLookAngle = 45.f;
    float currentLookAngle = 0.f, targetLookAngle = 0.f;
    engine::Transform* audioManagerTrans = nullptr;

    void Push();
    void Reset();
    void LookRight() { targetLookAngle = maxLookAngle; }
    void LookLeft() { targetLookAngle = -maxLookAngle; }
    void LookForward() { targetLookAngle = 0.f; }

    // The force that throws the head at a crash, from the bike's speed.
    static float CrashForce(float speedKmh);
    // Field of view at an internal speed.
    static float FieldOfView(float internalSpeed);

protected:
    void Start() override;
    void LateUpdate() override;

private:
    engine::Camera* MainCamera();
    void LandHead();
    void ApplyShakenView();
    engine::Ref<engine::Camera> mainCamera_;
    engine::Ref<CameraShaker> shaker_; // on the main camera, when it has one
};

} // namespace game
