#pragma once
#include "common/GameEnums.h"

namespace game {

// Speeds are in an internal unit: km/h = internal × 2.5 (not 3.6).
inline constexpr float kMsToKmhFactor = 2.5f;
inline constexpr float kOneOverMsToKmhFactor = 1.f / kMsToKmhFactor;

// The static state of the current (or next) run. One copy per process; scene
// changes keep it, so the last chosen mode and the last career mission's road
// and location carry over into the next ride.
struct GameStateManager {
    static inline GameMode gameMode = GameMode::Career;
    static inline DifficultyMode difficultyMode = DifficultyMode::OneWay;
    static inline Location location = Location::Highway;
    static inline TimeOfDay timeOfDay = TimeOfDay::Noon;
    static inline bool isLensFlareActive = false;
    static inline bool isRaining = false;
    static inline bool isSnowing = false;
    static inline bool trafficWarmedUp = false;
    static inline int trafficDensityForRelaxMode = 30;
    static inline float msToKmhFactor = kMsToKmhFactor;
    static inline float oneOverMsToKmhFactor = kOneOverMsToKmhFactor;
    static inline float minOvertakeSpeed = 100.f; // km/h; close calls count only above it
    static inline int selectedMotorIndex = 0;
    static inline float braking = 100.f;
    static inline GameState gameState = GameState::Running;
    static inline MotorState motorState = MotorState::Going;
    static inline int lifeCount = 0;
    static inline int usedLifeCount = 0;
    static inline bool isInCrossroad = false;

    // Called at the start of every run: the run is live again with the lives
    // of the catalogue record of the bike the player rides (the run controller
    // looks them up: GameManager::UsedBikeLifeCount).
    static void Reset(int bikeLifeCount);
};

} // namespace game
