#pragma once
#include "engine/Component.h"

namespace engine {
class AudioSource;
}

namespace game {

class MotorMover;

// The bike's audible engine: one seamless loop whose pitch follows the engine
// speed and whose loudness follows the throttle, so revving, shifting and
// letting off are heard. It lives on the engine sound object the audio
// manager makes for each ride; pausing and resuming that object's source
// (the audio manager does both) holds and releases it.
class EngineSound : public engine::Component {
public:
    engine::AudioSource* source = nullptr; // the loop; null: the object's own source
    MotorMover* motor = nullptr;           // the bike that asked for the sound; null: the scene's, found at start

    // Firing frequency at idle and at the rev limit. The loop's rate is a pitch
    // factor, so these stay inside what a source can play (pitch 0..3).
    float idleHz = 52.f;
    float redlineHz = 300.f;
    // Loudness with the throttle shut and fully open; the engine's load rises
    // and falls toward the grip at loadRate per second, so a blip swells.
    float closedThrottleVolume = 0.32f;
    float openThrottleVolume = 0.85f;
    float loadRate = 5.f;
    // An open throttle pulls the note slightly up, as a loaded engine sounds.
    float loadPitchBoost = 0.06f;

    float load = 0.f;

    // The pitch factor for an engine speed between the bike's idle and limit.
    float PitchFor(float rpm, float minRpm, float maxRpm, float currentLoad) const;
    float VolumeFor(float currentLoad) const;

    // Follows the engine once (Update calls it with the frame time).
    void Follow(float dt);

protected:
    void Start() override;
    void Update() override;

private:
    MotorMover* FindMotor() const;
};

} // namespace game
