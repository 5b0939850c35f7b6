/*
 * Rates missions and grades them Easy, Normal or Hard for a given bike power. CalculateDifficulty
 * turns the goal into a number to set against bike powers and returns it without storing it.
 * CalculateMisssionDifficulty compares a power with the missionDifficulty field and sets
 * missionState, which the state tests read.
 */
#include "catalogue/MissionStats.h"

#include <algorithm>

#include "catalogue/ItemStats.h"

namespace game {

namespace {
constexpr float kTwoWayFactor = 1.2f;
constexpr float kNormalShare = 0.55f; // below this share of the difficulty a mission is Hard

// Distance goals: the average speed asked for, scaled so that the speed band
// between about 84 and 110 maps onto the bike powers.
float DistanceDifficulty(float meters, int seconds) {
    // 1500 m in 20 s gives 1800 / 20 = 90, and (90 - 84) * 1.5 + 40 = 49.
    return ((meters * 1.2f) / static_cast<float>(seconds) - 84.f) * 1.5f + 40.f;
}
} // namespace

std::string MissionName(int missionId) { return "Mission " + std::to_string(missionId); }

// Returns the reason as the end of a sentence; an empty string means that neither check failed.
std::string MissionStats::Unusable() const {
    if (duration <= 0) return "its duration is not positive";
    // The negated test also catches a distance that is not a number, which "<= 0" would let
    // through.
    if (missionType == MissionType::Finish_in_Time && !(totalDistanceInMeters > 0.f)) return "its finish is at no distance";
    return {};
}

void MissionStats::SetName(const std::string& name) {
    name_ = name;
    id_ = IndexOfId(name);
}

bool MissionStats::IsCompleted() const {
    return missionState == MissionState::Completed || missionState == MissionState::CompletedWithStar;
}

bool MissionStats::IsLocked() const {
    return missionState == MissionState::LockedEasy || missionState == MissionState::LockedNormal ||
           missionState == MissionState::LockedHard;
}

bool MissionStats::IsReady() const {
    return missionState == MissionState::ReadyEasy || missionState == MissionState::ReadyNormal ||
           missionState == MissionState::ReadyHard;
}

// A completed state carries no grade, so this test, IsNormal and IsHard are all false for it.
bool MissionStats::IsEasy() const { return missionState == MissionState::LockedEasy || missionState == MissionState::ReadyEasy; }

bool MissionStats::IsNormal() const {
    return missionState == MissionState::LockedNormal || missionState == MissionState::ReadyNormal;
}

bool MissionStats::IsHard() const { return missionState == MissionState::LockedHard || missionState == MissionState::ReadyHard; }

float MissionStats::CalculateDifficulty() const {
    float difficulty = 0.f;
    switch (missionType) {
    case MissionType::Finish_in_Time:
        // The time counts as if every checkpoint were reached: 60 s with 3 checkpoints of 10 s
        // each is rated as 90 s.
        difficulty = DistanceDifficulty(totalDistanceInMeters, duration + cpTimeIncrement * cpCount);
        break;
    case MissionType::Y_Overtakes_in_X_Secs:
        // 24 overtakes in 45 s give 24 / 40 * 700 - 330 = 90; low goals are held at 20, before the
        // two-way factor.
        difficulty = std::max(20.f, static_cast<float>(targetCount) / static_cast<float>(duration - 5) * 700.f - 330.f);
        break;
    case MissionType::Y_MaxCombo_in_X_Secs:
        difficulty = static_cast<float>(targetCount) * 200.f / static_cast<float>(duration - 8);
        break;
    case MissionType::Y_Distance_in_X_Secs: difficulty = DistanceDifficulty(totalDistanceInMeters, duration); break;
    }
    if (difficultyMode == DifficultyMode::TwoWay) difficulty *= kTwoWayFactor;
    return difficulty;
}

// The old state is replaced whatever it was, so a completed mission passed through here no longer
// counts as completed.
void MissionStats::CalculateMisssionDifficulty(int motoPower, bool looked) {
    float power = static_cast<float>(motoPower);
    enum class Grade { Easy, Normal, Hard };
    // At a difficulty of 100, a power of 100 is Easy, 80 is Normal and 40 is Hard.
    Grade grade = power >= missionDifficulty                  ? Grade::Easy
                  : power >= missionDifficulty * kNormalShare ? Grade::Normal
                                                              : Grade::Hard;
    switch (grade) {
    case Grade::Easy: missionState = looked ? MissionState::LockedEasy : MissionState::ReadyEasy; break;
    case Grade::Normal: missionState = looked ? MissionState::LockedNormal : MissionState::ReadyNormal; break;
    case Grade::Hard: missionState = looked ? MissionState::LockedHard : MissionState::ReadyHard; break;
    }
}

} // namespace game
