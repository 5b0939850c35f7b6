/*
 * Keeps the player's control choices in static fields backed by the preference store. Load fills
 * the fields from the store, replacing unknown steering or throttle numbers with a usable choice.
 * Each setter then updates its field and the store together, so the two agree without another
 * Load.
 */
#include "common/ControllerStates.h"

#include "engine/Log.h"
#include "engine/PlayerPrefs.h"

namespace game {

namespace {
constexpr const char* kSteeringKey = "SteeringType";
constexpr const char* kThrottleKey = "ThrottleType";
constexpr const char* kSensitivityKey = "Sensitivity";
} // namespace

void ControllerStates::Load() {
    int steering = engine::PlayerPrefs::GetInt(kSteeringKey, static_cast<int>(SteeringType::Buttons));
    // The range test relies on the steering values being contiguous, Tilt 0 to Gamepad 3. A stored
    // 4 gives a warning and becomes Buttons (1) before the cast.
    if (steering < static_cast<int>(SteeringType::Tilt) || steering > static_cast<int>(SteeringType::Gamepad)) {
        engine::Debug::LogWarning(engine::Debug::Format("Stored steering type ", steering, " is unknown; using buttons."));
        // Only the local value is replaced; the stored number stays until SetSteeringType
        // overwrites it.
        steering = static_cast<int>(SteeringType::Buttons);
    }
    steeringType = static_cast<SteeringType>(steering);

    int throttle = engine::PlayerPrefs::GetInt(kThrottleKey, static_cast<int>(ThrottleType::Manual));
    if (throttle != static_cast<int>(ThrottleType::Auto) && throttle != static_cast<int>(ThrottleType::Manual)) {
        engine::Debug::LogWarning(
            engine::Debug::Format("Stored throttle type ", throttle, " is unknown; using manual throttle."));
        throttle = static_cast<int>(ThrottleType::Manual);
    }
    throttleType = static_cast<ThrottleType>(throttle);

    sensitivity = engine::PlayerPrefs::GetFloat(kSensitivityKey, 0.5f);
}

void ControllerStates::SetSteeringType(SteeringType type) {
    steeringType = type;
    engine::PlayerPrefs::SetInt(kSteeringKey, static_cast<int>(type));
}

void ControllerStates::SetThrottleType(ThrottleType type) {
    throttleType = type;
    engine::PlayerPrefs::SetInt(kThrottleKey, static_cast<int>(type));
}

void ControllerStates::SetSensitivity(float value) {
    sensitivity = value;
    engine::PlayerPrefs::SetFloat(kSensitivityKey, value);
}

} // namespace game
