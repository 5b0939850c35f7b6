#pragma once
#include "common/GameEnums.h"

namespace game {

// The player's control choices. Steering, throttle and sensitivity live under
// the plain preference keys "SteeringType", "ThrottleType" and "Sensitivity";
// they are read into these fields once (Load) so the input reader never touches
// the store in a frame, and every setter writes through. The tilt calibration
// belongs to the older settings store, which loads it into calibrationOffset.
struct ControllerStates {
    static inline SteeringType steeringType = SteeringType::Buttons;
    static inline ThrottleType throttleType = ThrottleType::Manual;
    static inline float sensitivity = 0.5f;
    static inline float calibrationOffset = 0.f;

    // Reads the three stored choices (absent keys give Buttons, Manual, 0.5).
    static void Load();
    static void SetSteeringType(SteeringType type);
    static void SetThrottleType(ThrottleType type);
    static void SetSensitivity(float value);

    static bool IsDefaultState() { return steeringType == SteeringType::Tilt && throttleType == ThrottleType::Manual; }
};

} // namespace game
