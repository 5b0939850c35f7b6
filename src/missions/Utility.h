#pragma once
#include <string>

#include "engine/Math.h"

namespace game {

// The progression formulas and small shared operations of the game.
struct Utility {
    // Experience needed to reach `level` from level - 1.
    static int CalculateExpToNextLevel(int level);
    // Experience granted by a ride of the mission numbered `missionIndex`.
    static int CalculateExpRewardForMission(int missionIndex);
    static int CalculateLevelAwardCash(int lvl);
    static int CalculateLevelAwardGold(int lvl);
    // Diamonds asked for the next continue of the current run.
    static int GetContinuePrice();

    static float KmhToMph(float val);
    static float KmToMiles(float val);
    // Digits grouped by threes ("1,234,567"); at least one digit.
    static std::string IntToStr(int val);

    // Pausing slows time to 0.0000001 rather than 0, so real-time waits and the
    // engine's clock keep working while game time stands still.
    static void PauseGame(bool fadeOutMusic = false);
    static void ResumeGame(bool unPauseAud);
    static bool IsGamePaused();

    // One of the two ride scenes at random; the ride starts at noon in silence.
    static std::string SelectScene();

    static bool CompareColorEquality(const engine::Color& color1, const engine::Color& color2);
};

} // namespace game
