/*
 * Holds the game's number formulas, the pause switch and the choice of ride scene. The formulas
 * work from their arguments alone, except the continue price, which reads the run's count of used
 * lives. Pausing, resuming and choosing a scene change shared state: the engine's time scale, the
 * audio or the time of day.
 */
#include "missions/Utility.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "common/GameStateManager.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "missions/AudioControl.h"

namespace game {

namespace {
constexpr float kPausedTimeScale = 0.0000001f;
constexpr float kMilesPerKm = 0.621371f;
constexpr int kMissionExpJumpIndex = 43; // from this mission on the grant takes a step up

bool Approximately(float a, float b) {
    // The tolerance is a millionth of the larger magnitude; the tiny floor lets two zeros pass the
    // strict comparison.
    float tolerance = std::max(0.000001f * std::max(std::fabs(a), std::fabs(b)), std::numeric_limits<float>::min() * 8.f);
    return std::fabs(b - a) < tolerance;
}
} // namespace

int Utility::CalculateExpToNextLevel(int level) { return (480 * level + 1250) * level + 3600; }

int Utility::CalculateExpRewardForMission(int missionIndex) {
    // Mission 42 gives x = 43 and 234,550 experience; mission 43 gives x = 86 and 834,400.
    int x = missionIndex < kMissionExpJumpIndex ? missionIndex + 1 : missionIndex + kMissionExpJumpIndex;
    return (100 * x + 1050) * x + 4500;
}

int Utility::CalculateLevelAwardCash(int lvl) { return 100 * lvl; }

int Utility::CalculateLevelAwardGold(int lvl) { return lvl / 3 + 1; }

// 1, 3, 5 and so on as lives are used.
int Utility::GetContinuePrice() { return 2 * GameStateManager::usedLifeCount + 1; }

float Utility::KmhToMph(float val) { return val * kMilesPerKm; }

float Utility::KmToMiles(float val) { return val * kMilesPerKm; }

std::string Utility::IntToStr(int val) {
    // Widened first, because the lowest int has no positive counterpart in int.
    std::string digits = std::to_string(std::llabs(static_cast<long long>(val)));
    std::string out;
    int sinceGroup = 0;
    for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
        if (sinceGroup == 3) {
            out.insert(out.begin(), ',');
            sinceGroup = 0;
        }
        out.insert(out.begin(), *it);
        ++sinceGroup;
    }
    if (val < 0) out.insert(out.begin(), '-');
    return out;
}

void Utility::PauseGame(bool /*fadeOutMusic*/) {
    engine::Time::SetTimeScale(kPausedTimeScale);
    AudioControl::PauseAll();
}

void Utility::ResumeGame(bool unPauseAud) {
    engine::Time::SetTimeScale(1.f);
    if (unPauseAud) AudioControl::ResumeAll();
}

// Compares with a threshold because a paused time scale is tiny, not zero.
bool Utility::IsGamePaused() { return engine::Time::timeScale() < 0.1f; }

// Returns the name only; the caller has to load the scene.
std::string Utility::SelectScene() {
    std::string scene = engine::Random::Range(0, 2) == 0 ? "map1Day" : "map2Day";
    GameStateManager::timeOfDay = TimeOfDay::Noon;
    AudioControl::StopAll();
    return scene;
}

bool Utility::CompareColorEquality(const engine::Color& color1, const engine::Color& color2) {
    return Approximately(color1.r, color2.r) && Approximately(color1.g, color2.g) && Approximately(color1.b, color2.b) &&
           Approximately(color1.a, color2.a);
}

} // namespace game
