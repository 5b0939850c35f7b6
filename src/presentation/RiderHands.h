#pragma once
#include "common/RideLinks.h"
#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {
class Transform;
}

namespace game {

// The rider's gloved hands on the bars, as the bike's drivetrain and brakes
// call for them: the left hand's fingers pull the clutch for a shift, the
// right hand rolls the throttle open and closed, and its fingers squeeze the
// brake lever on a press. Each part turns about its own pivot from the pose it
// was built in; the sequences run on game time, so they hold still in a pause.
class RiderHands : public engine::Component, public IRiderHands {
public:
    engine::Transform* throttleHand = nullptr;  // the right hand, turning about the grip (its x axis)
    engine::Transform* clutchFingers = nullptr; // finger blocks, turning about the knuckles (x axis)
    engine::Transform* brakeFingers = nullptr;
    engine::Transform* clutchLever = nullptr; // levers, turning about their pivot (y axis)
    engine::Transform* brakeLever = nullptr;

    float throttleRollDegrees = -22.f; // the grip rolled back at full throttle
    float fingerReachDegrees = -38.f;  // fingers swing forward onto the lever
    float leverPullDegrees = 14.f;     // lever drawn back to the grip (left lever mirrors it)
    float throttleRate = 9.f;          // how fast the wrist follows, per second

    // A clutch pull for a shift: reach, squeeze, let go.
    static constexpr float kClutchReach = 0.05f, kClutchHold = 0.08f, kClutchRelease = 0.16f;
    // A brake squeeze lasts a little longer.
    static constexpr float kBrakeReach = 0.08f, kBrakeHold = 0.45f, kBrakeRelease = 0.22f;

    void PlayClutch() override;
    void SetThrottle(float amount) override;
    void PlayBrake() override;

    // How far a lever is pulled (0 .. 1) this long after its press.
    static float Pull(float elapsed, float reach, float hold, float release);
    float throttle() const { return throttle_; }
    float clutchPull() const { return Pull(clutchTime_, kClutchReach, kClutchHold, kClutchRelease); }
    float brakePull() const { return Pull(brakeTime_, kBrakeReach, kBrakeHold, kBrakeRelease); }

protected:
    void Awake() override;
    void Update() override;

private:
    void Pose();

    float throttleTarget_ = 0.f, throttle_ = 0.f;
    float clutchTime_ = 1.0e6f, brakeTime_ = 1.0e6f; // since the last press; long ago at first
    engine::Quaternion restThrottle_, restClutchFingers_, restBrakeFingers_, restClutchLever_, restBrakeLever_;
};

} // namespace game
