/*
 * Keeps the camera at an anchor on the bike by easing a few running values (sideways shift,
 * wheelie height, forward push, look angle) and adding them to the anchor's pose after the frame's
 * updates. Push hangs the camera on the head body and throws it; once the game is finished with
 * the bike crashed, the late update only settles that head and the field of view. Reset detaches
 * the camera and returns it to the anchor. Both branches of the late update end by rebuilding the
 * shaken view from the new transform.
 */
#include "presentation/CameraMover.h"

#include <cmath>

#include "common/GameStateManager.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "motor/InputController.h"
#include "motor/MotorMover.h"
#include "presentation/AudioManager.h"
#include "presentation/CameraShaker.h"

namespace game {

namespace {
// Covers rate * dt of the remaining gap: rate 4 over 0.02 s closes 8%. The clamp makes a long
// frame land on the target instead of overshooting.
float EaseToward(float x, float target, float rate, float dt) { return x + (target - x) * engine::Mathf::Clamp01(rate * dt); }
// Out of sight, where the head waits for the next crash.
const engine::Vector3 kHeadParking{0.f, 5.f, -1000.f};
constexpr float kHeadRestHeight = 0.35f;
} // namespace

// The force follows speed only between 50 and 125 km/h; outside that range the limits apply.
float CameraMover::CrashForce(float speedKmh) { return engine::Mathf::Clamp(200.f * speedKmh, 10000.f, 25000.f); }

// Widens from 60 at rest to the cap of 70 at an internal speed of about 300.
float CameraMover::FieldOfView(float internalSpeed) { return engine::Mathf::Clamp(60.f + 0.0333f * internalSpeed, 60.f, 70.f); }

engine::Camera* CameraMover::MainCamera() {
    // Looked up once: the search walks every object and must not run each frame.
    if (!mainCamera_.get()) {
        // The shaker is looked up only together with the camera, so the pair stays matched when
        // the camera reference has to be renewed.
        mainCamera_ = engine::Ref<engine::Camera>(engine::Camera::main());
        if (engine::Camera* cam = mainCamera_.get()) shaker_ = engine::Ref<CameraShaker>(cam->GetComponent<CameraShaker>());
    }
    return mainCamera_.get();
}

// The shake composes its view from the camera's transform; when it updated
// before this follow in the frame, that view would trail the bike by a frame.
void CameraMover::ApplyShakenView() {
    if (CameraShaker* shaker = shaker_.get()) shaker->ApplyView();
}

void CameraMover::Start() {
    if (engine::Camera* cam = MainCamera()) cameraTrans = &cam->transform();
    if (AudioManager* audio = AudioManager::Current()) audioManagerTrans = &audio->transform();
    if (!motorMover) motorMover = GetComponent<MotorMover>();
    if (motorMover) {
        wheelieHeightCoeff = motorMover->wheelieCamHeightCoeff;
        wheelieStrafeCoeff = motorMover->wheelieCamStrafeCoeff;
    }
    if (!headObj) headObj = engine::GameObject::FindWithTag("Head");
    if (headObj) {
        headTrans = &headObj->transform();
        headRigid = headObj->GetComponent<engine::Rigidbody>();
    }
}

void CameraMover::LateUpdate() {
    engine::Camera* cam = MainCamera();
    if (!cam || !motorMover || !parentTrans) return;
    cameraTrans = &cam->transform();
    const float dt = engine::Time::deltaTime();
    // After a crash the camera moves with the head, so following the anchor here would pull it
    // back to the bike.
    if (GameStateManager::gameState == GameState::Finished && motorMover->isCrashed) {
        cam->fieldOfView = EaseToward(cam->fieldOfView, 60.f, 10.f, dt);
        LandHead();
        ApplyShakenView();
        return;
    }
    const MotorMover& bike = *motorMover;
    const bool preparing = bike.wheelieState == WheelieState::Preparing;
    const bool wheeling = bike.wheelieState == WheelieState::Wheeling;

    if (!preparing) {
        // The push builds up at rate 4.5 but drains at 0.5, so the view moves forward quickly and
        // drifts back slowly after the brake is released.
        if (bike.brakePressed)
            forwardDistance =
                EaseToward(forwardDistance, std::min(GameStateManager::braking * bike.GetSpeedKmh() * 0.00001f, 0.15f), 4.5f, dt);
        else forwardDistance = EaseToward(forwardDistance, 0.f, 0.5f, dt);
    } else {
        forwardDistance = EaseToward(forwardDistance, 0.06f, 3.f, dt);
    }

    cam->fieldOfView = FieldOfView(bike.curSpeed);

    float c = engine::Mathf::Clamp(bike.curStrafe, -0.18f, 0.18f);
    if (wheeling) {
        // Applied after the clamp, so a wheelie can shift the view past 0.18: a value of 100 with
        // coefficient 0.002 gives 0.2. A larger strafe to the same side still wins.
        c = bike.isWheelingRight ? std::max(c, bike.curWheelieValue * wheelieStrafeCoeff)
                                 : std::min(c, -bike.curWheelieValue * wheelieStrafeCoeff);
    }

    if (!preparing)
        wheelieHeightTarget =
            EaseToward(wheelieHeightTarget, bike.curWheelieValue * wheelieHeightCoeff, wheeling ? 6.f : 2.f, dt);
    else wheelieHeightTarget = EaseToward(wheelieHeightTarget, -0.1f, 3.f, dt);

    engine::Quaternion follow =
        engine::Quat::Lerp(cameraTrans->rotation(), parentTrans->rotation(), engine::Mathf::Clamp01(strafeDamping * dt));
    engine::Vector3 euler = engine::Quat::ToEuler(follow);
    const float oldLook = currentLookAngle;
    currentLookAngle = EaseToward(currentLookAngle, targetLookAngle, 4.f, dt);
    // Only pitch and roll come from the eased anchor rotation. Yaw is the look angle alone, so the
    // bike's own yaw does not turn the view.
    cameraTrans->SetRotation(engine::Quat::Euler(euler.x, currentLookAngle, euler.z));

    // Looking aside also moves the eye: 45 degrees adds 0.18. It uses the look angle from before
    // this frame's easing.
    oldStrafeX = EaseToward(oldStrafeX, c + oldLook * 0.004f, strafeDamping, dt);
    engine::Vector3 anchor = parentTrans->position();
    cameraTrans->SetPosition(
        {anchor.x + oldStrafeX, anchor.y + wheelieHeightTarget, anchor.z + forwardDistance + (cam->fieldOfView - 60.f) / 120.f});
    ApplyShakenView();

    // Sounds are heard from the camera.
    if (GameStateManager::gameState == GameState::Running && audioManagerTrans)
        audioManagerTrans->SetLocalPosition(cameraTrans->localPosition());
}

// The thrown head comes down on the road and slides to a stop there, so the
// camera ends up looking along the road rather than falling through it.
void CameraMover::LandHead() {
    if (!headTrans || !headRigid) return;
    engine::Vector3 p = headTrans->position();
    // Above the rest height the head is left to the physics. Below it, a fall at 5 becomes a rise
    // at 1, while sliding and spin fade at rate 3.
    if (p.y > kHeadRestHeight) return;
    p.y = kHeadRestHeight;
    headTrans->SetPosition(p);
    engine::Vector3& v = headRigid->velocity;
    if (v.y < 0.f) v.y = -v.y * 0.2f; // a small bounce
    const float grip = engine::Mathf::Clamp01(3.f * engine::Time::deltaTime());
    v.x -= v.x * grip;
    v.z -= v.z * grip;
    headRigid->angularVelocity *= 1.f - grip;
}

void CameraMover::Push() {
    engine::Camera* cam = MainCamera();
    if (!cam || !headTrans || !motorMover) return;
    cameraTrans = &cam->transform();
    // The head must take the camera's pose before becoming its parent, so that the throw starts
    // from the rider's eye.
    headTrans->SetPosition(cameraTrans->position());
    headTrans->SetRotation(cameraTrans->rotation());
    cameraTrans->SetParent(headTrans, true);
    if (!headRigid) return;
    const float force = CrashForce(motorMover->GetSpeedKmh());
    const float h = motorMover->tilt;
    engine::Vector3 d{0.2f * h, 0.8f, 1.f};
    const float len = glm::length(d);
    d = len > 0.00001f ? d / len : engine::Vector3(0.f);
    engine::Vector3 camPos = cameraTrans->position();
    // The push lands below and behind the camera, with a random offset of up to half a unit, so
    // the head can tumble differently each time.
    engine::Vector3 point =
        engine::Vector3(camPos.x + h, camPos.y - 0.5f, camPos.z - 2.f) - 0.5f * engine::Random::insideUnitSphere();
    headRigid->AddForceAtPosition(force * d, point, engine::ForceMode::Force);
}

void CameraMover::Reset() {
    engine::Camera* cam = MainCamera();
    if (!cam) return;
    cameraTrans = &cam->transform();
    // Detach before parking the head, or the camera would be carried off with it.
    cameraTrans->SetParent(nullptr, true);
    if (parentTrans) {
        cameraTrans->SetPosition(parentTrans->position());
        cameraTrans->SetRotation(parentTrans->rotation());
    }
    if (headTrans) {
        headTrans->SetPosition(kHeadParking);
        headTrans->SetRotation(engine::Quat::Identity());
    }
    if (headRigid) {
        headRigid->velocity = engine::Vector3(0.f);
        headRigid->angularVelocity = engine::Vector3(0.f);
    }
}

} // namespace game
