#pragma once
#include <string>

#include "common/GameEnums.h"
#include "common/RecordFields.h"

namespace game {

// One career mission (resources/Missions/Mission N.json): the goal, the road,
// the rewards and how much bike power it calls for.
class MissionStats {
public:
    // Authored values outside these are clamped on load with a warning.
    static constexpr int kLongestSeconds = 86400;
    static constexpr int kMostReward = 100000000;

    MissionType missionType = MissionType::Finish_in_Time;
    MissionState missionState = MissionState::LockedEasy; // set by the career map, never authored
    std::string description;
    float totalDistanceInMeters = 0.f;
    int totalDistanceInKm = 0;
    int cpCount = 0;
    int cpTimeIncrement = 0;
    int duration = 0;
    int targetCount = 0;
    int goldReward = 0;  // diamonds, paid on the first win with a star
    int cashReward = 0;  // paid on every win
    int timeForGold = 0; // seconds left at the win for a star
    Location location = Location::Highway;
    DifficultyMode difficultyMode = DifficultyMode::OneWay;
    float missionDifficulty = 0.f;

    static constexpr auto Fields() {
        return record::AuthoredFields(
            record::Field("missionType", &MissionStats::missionType).Within(0, 3),
            record::Field("missionState", &MissionStats::missionState).Within(0, 7),
            record::Field("description", &MissionStats::description),
            record::Field("totalDistanceInMeters", &MissionStats::totalDistanceInMeters).Within(0, 1.0e7),
            record::Field("totalDistanceInKm", &MissionStats::totalDistanceInKm).Within(0, 10000),
            record::Field("cpCount", &MissionStats::cpCount).Within(0, 100),
            record::Field("cpTimeIncrement", &MissionStats::cpTimeIncrement).Within(0, kLongestSeconds),
            record::Field("duration", &MissionStats::duration).Within(0, kLongestSeconds),
            record::Field("targetCount", &MissionStats::targetCount).Within(0, 1000000),
            record::Field("goldReward", &MissionStats::goldReward).Within(0, kMostReward),
            record::Field("cashReward", &MissionStats::cashReward).Within(0, kMostReward),
            record::Field("timeForGold", &MissionStats::timeForGold).Within(0, kLongestSeconds),
            record::Field("location", &MissionStats::location).Within(0, 3),
            record::Field("difficultyMode", &MissionStats::difficultyMode).Within(0, 1),
            record::Field("missionDifficulty", &MissionStats::missionDifficulty));
    }

    // The mission number: the record's name without "Mission ".
    int GetId() const { return id_; }
    void SetName(const std::string& name);
    const std::string& GetName() const { return name_; }

    bool IsCompleted() const;
    bool IsLocked() const;
    bool IsReady() const;
    bool IsEasy() const;
    bool IsNormal() const;
    bool IsHard() const;
    int GetGoldReward() const { return goldReward; }

    // Why a ride of this mission cannot be played (no time to ride, a distance
    // goal with no distance); empty when it can.
    std::string Unusable() const;

    // The power the goal calls for; the authored missionDifficulty is what play uses.
    float CalculateDifficulty() const;
    // Grades the mission for a bike power; `looked` means the mission is locked.
    void CalculateMisssionDifficulty(int motoPower, bool looked);

private:
    std::string name_;
    int id_ = 0;
};

// The record's name for a mission number ("Mission 7").
std::string MissionName(int missionId);

} // namespace game
