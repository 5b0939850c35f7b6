/*
 * Turns the motor's rpm and throttle into the pitch and volume of one audio source, once per
 * frame. Both go through a smoothed load value, and nothing is written until a source and a motor
 * are found.
 */
#include "presentation/EngineSound.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/audio/AudioSource.h"
#include "motor/MotorMover.h"
#include "presentation/GameClips.h"

namespace game {

float EngineSound::PitchFor(float rpm, float minRpm, float maxRpm, float currentLoad) const {
    // The floor of 1 avoids dividing by zero when both limits are equal.
    const float span = std::max(1.f, maxRpm - minRpm);
    const float t = std::clamp((rpm - minRpm) / span, 0.f, 1.f);
    // With the default settings, idle without load gives 52 / 110.25 = 0.47, and the limit at full
    // load 318 / 110.25 = 2.88, just under the cap of 3.
    const float hz = (idleHz + (redlineHz - idleHz) * t) * (1.f + loadPitchBoost * currentLoad);
    return std::clamp(hz / GameClips::kEngineLoopBaseHz, 0.05f, 3.f);
}

float EngineSound::VolumeFor(float currentLoad) const {
    return closedThrottleVolume + (openThrottleVolume - closedThrottleVolume) * std::clamp(currentLoad, 0.f, 1.f);
}

void EngineSound::Start() {
    if (!source) source = GetComponent<engine::AudioSource>();
    if (!motor) motor = FindMotor();
    Follow(0.f);
}

void EngineSound::Update() { Follow(engine::Time::deltaTime()); }

void EngineSound::Follow(float dt) {
    if (!source) return;
    if (!motor) motor = FindMotor();
    if (!motor) return;
    // A crashed bike's engine keeps idling; only the grip drives the load.
    const float grip = motor->gasPressed && !motor->isCrashed ? 1.f : 0.f;
    // At rate 5 and a 0.02 s frame, a tenth of the gap closes; the cap stops long frames from
    // overshooting.
    load += (grip - load) * std::min(1.f, loadRate * dt);
    source->pitch = PitchFor(motor->curRpm, motor->MinEngineRPM, motor->MaxEngineRPM, load);
    source->volume = VolumeFor(load);
}

MotorMover* EngineSound::FindMotor() const { return engine::FindObjectOfType<MotorMover>(); }

} // namespace game
