/*
 * Defines the enumerations for modes, run and motor states, missions, controls and scenery. Each
 * has a 32-bit underlying type and explicit numbers, so reordering the lines changes nothing while
 * renumbering changes what stored data means. New members need unused numbers.
 */
#pragma once
#include <cstdint>

// The ride's shared vocabulary. The numbers are stored in saves and compared
// across subsystems, so every value is fixed explicitly and must never change.
namespace game {

enum class GameMode : std::int32_t { Career = 0, Endless = 1, TimeTrial = 2, FreeRider = 3 };

enum class GameState : std::int32_t { Running = 0, Finished = 1 };

enum class MotorState : std::int32_t { Blinking = 0, Going = 1 };

enum class DifficultyMode : std::int32_t { OneWay = 0, TwoWay = 1 };

enum class Location : std::int32_t { Highway = 0, Desert = 1, City = 2, Winter = 3 };

enum class TimeOfDay : std::int32_t { Noon = 0, Evening = 1, Night = 2 };

enum class MissionType : std::int32_t {
    Finish_in_Time = 0,
    Y_Overtakes_in_X_Secs = 1,
    Y_MaxCombo_in_X_Secs = 2,
    Y_Distance_in_X_Secs = 3,
};

// Locked and ready states list the difficulties in the same order, five apart: LockedNormal is 1
// and ReadyNormal is 6. The two completed states sit between them, so a larger number does not
// mean more progress.
enum class MissionState : std::int32_t {
    LockedEasy = 0,
    LockedNormal = 1,
    LockedHard = 2,
    Completed = 3,
    CompletedWithStar = 4,
    ReadyEasy = 5,
    ReadyNormal = 6,
    ReadyHard = 7,
};

enum class WheelieState : std::int32_t { Preparing = 0, Charging = 1, Charged = 2, Wheeling = 3 };

enum class ScoreBoostState : std::int32_t { None = 0, One = 1, Two = 2, Wheelie = 3 };

enum class TrafficState : std::int32_t { GoingForward = 0, ChangingLane = 1 };

enum class HornType : std::int32_t { Car = 0, Bus = 1, Truck = 2 };

enum class HitLocation : std::int32_t { Left = 0, Right = 1, Back = 2 };

enum class ThrottleType : std::int32_t { Auto = 0, Manual = 1 };

// ControllerStates::Load accepts the span from Tilt to Gamepad, so a member added after Gamepad
// would be rejected there until that bound moves.
enum class SteeringType : std::int32_t { Tilt = 0, Buttons = 1, Handlebar = 2, Gamepad = 3 };

enum class SpeedUnit : std::int32_t { Kmh = 0, Mph = 1 };

enum class GraphicsQuality : std::int32_t { High = 0, Medium = 1, Low = 2 };

enum class SunOrientation : std::int32_t { Left = 0, Middle = 1, Right = 2 };

} // namespace game
