/*
 * Adds a sine and cosine wobble to the camera's view matrix without moving its transform, so the
 * shake never feeds back into the follow code. Amplitude, rotation and speed each have a current
 * value that eases toward a target. The late update advances the wobble, stores it and applies it.
 */
#include "presentation/CameraShaker.h"

#include <cmath>

#include "common/GameStateManager.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/render/Camera.h"

namespace game {

namespace {
float EaseToward(float x, float target, float rate, float dt) { return x + (target - x) * engine::Mathf::Clamp01(rate * dt); }
} // namespace

void CameraShaker::Awake() {
    if (!cam) cam = GetComponent<engine::Camera>();
    if (!cam) cam = engine::Camera::main();
}

// Sets targets only, so riding shake fades in. A speed of 200 aims for an amplitude of 0.001.
void CameraShaker::ShakeWithSpeed(float speed) {
    targetRotationAmount = 0.02f;
    targetShakeAmount = speed * 0.000005f;
    targetSpeed = speed + 20.f;
}

// Sets the current values instead, for an instant jolt that eases back to the targets. A speed of
// 200 starts at 0.1.
void CameraShaker::CrashWithSpeed(float speed) {
    curRotationAmount = 0.2f;
    curShakeAmount = speed * 0.0005f;
    curSpeed = speed + 20.f;
}

void CameraShaker::FallShake(float fallStrength) {
    curRotationAmount = 0.1f;
    curShakeAmount = fallStrength * 0.0005f;
    curSpeed = fallStrength * 0.001f;
}

void CameraShaker::NormalizeQuaternion(engine::Quaternion& q) {
    float len = std::sqrt(q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w);
    if (len <= 0.f) return;
    float inv = 1.f / len;
    q = engine::Quaternion(q.w * inv, q.x * inv, q.y * inv, q.z * inv);
}

// Uses the stored shake without advancing it, so it can be called again in the same frame after
// the camera has moved.
void CameraShaker::ApplyView() {
    if (!cam) return;
    engine::Transform& camTrans = cam->transform();
    if (skyCamera) {
        skyCamera->transform().SetRotation(camTrans.rotation());
        skyCamera->fieldOfView = cam->fieldOfView;
    }
    // The z flip turns the transform's forward +z into the view matrix's forward -z.
    engine::Matrix4 trs = glm::translate(engine::Matrix4(1.f), -shakePosition) * glm::mat4_cast(shakeRotation) *
                          glm::scale(engine::Matrix4(1.f), engine::Vector3(1.f, 1.f, -1.f));
    cam->SetWorldToCameraMatrix(trs * camTrans.worldToLocalMatrix());
}

void CameraShaker::LateUpdate() {
    if (!cam) return;
    if (GameStateManager::gameState == GameState::Finished) targetShakeAmount = targetRotationAmount = 0.f;
    const float dt = engine::Time::deltaTime();
    curShakeAmount = EaseToward(curShakeAmount, targetShakeAmount, damping, dt);
    curRotationAmount = EaseToward(curRotationAmount, targetRotationAmount, damping, dt);
    curSpeed = EaseToward(curSpeed, targetSpeed, damping, dt);

    timer += dt * curSpeed;
    const float s = std::sin(timer), k = std::cos(timer);
    shakePosition = curShakeAmount * engine::Vector3(mod1 * s, mod2 * k, mod3 * s);
    shakeRotation = engine::Quat::Euler(mod1 * k * curRotationAmount, mod2 * s * curRotationAmount, mod3 * k * curRotationAmount);
    NormalizeQuaternion(shakeRotation);
    ApplyView();

    // After a full turn of the phase, new random signs per axis vary the pattern.
    if (timer > 6.2831855f) {
        timer = 0.f;
        seed = engine::Random::insideUnitSphere();
        mod1 = seed.x > 0.5f ? 1.f : -1.f;
        mod2 = seed.y > 0.5f ? 1.f : -1.f;
        mod3 = seed.z > 0.5f ? 1.f : -1.f;
    }
}

} // namespace game
