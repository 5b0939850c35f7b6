/*
 * Poses the hands and levers each frame from two elapsed-time clocks and a smoothed throttle. A
 * press only rewinds its clock; Update advances both clocks, eases the throttle toward its target
 * and then turns each part from the rest rotation taken in Awake.
 */
#include "presentation/RiderHands.h"

#include "engine/GameObject.h"
#include "engine/Time.h"

namespace game {

namespace {
engine::Quaternion RestOf(const engine::Transform* t) { return t ? t->localRotation() : engine::Quat::Identity(); }
// Sets the rotation from rest each time instead of adding to the current one, so no error builds
// up over frames.
void Turn(engine::Transform* t, const engine::Quaternion& rest, const engine::Vector3& euler) {
    if (t) t->SetLocalRotation(rest * engine::Quat::Euler(euler));
}
} // namespace

float RiderHands::Pull(float elapsed, float reach, float hold, float release) {
    if (elapsed < 0.f) return 0.f;
    if (elapsed < reach) return elapsed / reach;
    if (elapsed < reach + hold) return 1.f;
    const float t = (elapsed - reach - hold) / release;
    return t < 1.f ? 1.f - t : 0.f;
}

void RiderHands::Awake() {
    restThrottle_ = RestOf(throttleHand);
    restClutchFingers_ = RestOf(clutchFingers);
    restBrakeFingers_ = RestOf(brakeFingers);
    restClutchLever_ = RestOf(clutchLever);
    restBrakeLever_ = RestOf(brakeLever);
}

void RiderHands::PlayClutch() {
    // A shift in the middle of a pull keeps the lever in: start again from fully pulled.
    const float pull = clutchPull();
    // Inverts the reach ramp: at a pull of 0.5 the clock becomes 0.025, where Pull gives 0.5
    // again, so the lever does not jump.
    clutchTime_ = pull > 0.f ? kClutchReach * pull : 0.f;
}

void RiderHands::SetThrottle(float amount) { throttleTarget_ = engine::Mathf::Clamp01(amount); }

void RiderHands::PlayBrake() {
    const float pull = brakePull();
    brakeTime_ = pull > 0.f ? kBrakeReach * pull : 0.f;
}

void RiderHands::Update() {
    const float dt = engine::Time::deltaTime();
    clutchTime_ += dt;
    brakeTime_ += dt;
    // The clamp limits the step to the whole gap: at rate 9 a frame of 0.2 s gives 1.8, held to 1,
    // so the wrist lands on the target without overshooting.
    throttle_ += (throttleTarget_ - throttle_) * engine::Mathf::Clamp01(throttleRate * dt);
    Pose();
}

void RiderHands::Pose() {
    const float clutch = clutchPull(), brake = brakePull();
    Turn(throttleHand, restThrottle_, {throttleRollDegrees * throttle_, 0.f, 0.f});
    Turn(clutchFingers, restClutchFingers_, {fingerReachDegrees * clutch, 0.f, 0.f});
    Turn(brakeFingers, restBrakeFingers_, {fingerReachDegrees * brake, 0.f, 0.f});
    Turn(clutchLever, restClutchLever_, {0.f, -leverPullDegrees * clutch, 0.f});
    Turn(brakeLever, restBrakeLever_, {0.f, leverPullDegrees * brake, 0.f});
}

} // namespace game
