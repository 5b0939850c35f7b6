#include <gtest/gtest.h>

#include <set>

#include "catalogue/ResourcesWrapper.h"
#include "catalogue/MissionStats.h"

namespace {

using namespace game;

MissionStats DistanceMission(DifficultyMode mode) {
    MissionStats mission;
    mission.missionType = MissionType::Y_Distance_in_X_Secs;
    mission.totalDistanceInMeters = 3000.f;
    mission.duration = 60;
    mission.difficultyMode = mode;
    return mission;
}

TEST(MissionRecords, DifficultyOfTheWorkedExample) {
    EXPECT_NEAR(DistanceMission(DifficultyMode::OneWay).CalculateDifficulty(), 4.f, 1e-4f);
    EXPECT_NEAR(DistanceMission(DifficultyMode::TwoWay).CalculateDifficulty(), 4.8f, 1e-4f);
}

TEST(MissionRecords, DifficultyOfEachGoal) {
    MissionStats finish;
    finish.missionType = MissionType::Finish_in_Time;
    finish.totalDistanceInMeters = 4000.f;
    finish.duration = 50;
    finish.cpCount = 2;
    finish.cpTimeIncrement = 5;   // 60 s in all
    EXPECT_NEAR(finish.CalculateDifficulty(), (4800.f / 60.f - 84.f) * 1.5f + 40.f, 1e-3f);
    MissionStats overtakes;
    overtakes.missionType = MissionType::Y_Overtakes_in_X_Secs;
    overtakes.duration = 45;
    overtakes.targetCount = 10;   // 10/40*700-330 is below the floor
    EXPECT_EQ(overtakes.CalculateDifficulty(), 20.f);
    overtakes.targetCount = 40;
    EXPECT_NEAR(overtakes.CalculateDifficulty(), 370.f, 1e-3f);
    MissionStats combo;
    combo.missionType = MissionType::Y_MaxCombo_in_X_Secs;
    combo.duration = 58;
    combo.targetCount = 10;
    EXPECT_NEAR(combo.CalculateDifficulty(), 40.f, 1e-4f);
}

TEST(MissionRecords, GradeFromBikePower) {
    MissionStats mission;
    mission.missionDifficulty = 100.f;
    struct Case { int power; bool locked; MissionState state; };
    for (auto c : {Case{100, false, MissionState::ReadyEasy}, Case{55, false, MissionState::ReadyNormal},
                   Case{54, false, MissionState::ReadyHard}, Case{150, true, MissionState::LockedEasy},
                   Case{60, true, MissionState::LockedNormal}, Case{10, true, MissionState::LockedHard}}) {
        mission.CalculateMisssionDifficulty(c.power, c.locked);
        EXPECT_EQ(mission.missionState, c.state) << c.power;
    }
}

TEST(MissionRecords, StateTests) {
    MissionStats mission;
    mission.missionState = MissionState::CompletedWithStar;
    EXPECT_TRUE(mission.IsCompleted());
    EXPECT_FALSE(mission.IsEasy() || mission.IsNormal() || mission.IsHard() || mission.IsReady() || mission.IsLocked());
    mission.missionState = MissionState::ReadyNormal;
    EXPECT_TRUE(mission.IsReady() && mission.IsNormal());
    mission.missionState = MissionState::LockedHard;
    EXPECT_TRUE(mission.IsLocked() && mission.IsHard());
    mission.SetName("Mission 17");
    EXPECT_EQ(mission.GetId(), 17);
}

class Career : public ::testing::Test {
protected:
    void SetUp() override { ResourcesWrapper::ClearCache(); }
    static MissionStats Graded(int id, float power) {
        MissionStats mission = *ResourcesWrapper::GetMissionStats(id);
        mission.CalculateMisssionDifficulty(static_cast<int>(power), false);
        return mission;
    }
    static float FullyUpgraded(const char* motorId) {
        const MotorStats* bike = ResourcesWrapper::GetMotorStats(motorId);
        auto top = MotorEngine::MotorEngineType::TOP_SPEED;
        return bike->GetPowerValue(top, bike->GetUpgradeMaxLevel(top));
    }
};

TEST_F(Career, MissionsAreNumberedWithoutGapsAndStoreTheirComputedDifficulty) {
    const auto& missions = ResourcesWrapper::GetAllMissionData();
    ASSERT_GE(missions.size(), 52u);
    std::set<MissionType> goals;
    std::set<Location> locations;
    std::set<DifficultyMode> roads;
    for (int id = 0; id < static_cast<int>(missions.size()); ++id) {
        const MissionStats* mission = ResourcesWrapper::GetMissionStats(id);
        ASSERT_NE(mission, nullptr) << id;
        SCOPED_TRACE(mission->GetName());
        EXPECT_EQ(mission->GetId(), id);
        EXPECT_NEAR(mission->missionDifficulty, mission->CalculateDifficulty(), 0.01f);
        EXPECT_GE(mission->duration, 45);
        EXPECT_LE(mission->duration, 150);
        EXPECT_GT(mission->totalDistanceInMeters, 0.f) << "progress reports divide by it";
        EXPECT_LT(mission->timeForGold, mission->duration);
        EXPECT_GE(mission->goldReward, 1);
        EXPECT_LE(mission->goldReward, 5);
        EXPECT_FALSE(mission->description.empty());
        if (mission->missionType == MissionType::Y_Overtakes_in_X_Secs ||
            mission->missionType == MissionType::Y_MaxCombo_in_X_Secs) {
            EXPECT_GT(mission->targetCount, 0);
        }
        goals.insert(mission->missionType);
        locations.insert(mission->location);
        roads.insert(mission->difficultyMode);
    }
    EXPECT_EQ(goals.size(), 4u);
    EXPECT_EQ(locations.size(), 4u);
    EXPECT_EQ(roads.size(), 2u);
}

TEST_F(Career, DifficultyFollowsTheCareer) {
    const float firstBike = FullyUpgraded("Motor 0") - 25.f;   // stock "Motor 0"
    for (int id = 0; id < 6; ++id) EXPECT_TRUE(Graded(id, firstBike).IsEasy()) << "mission " << id;
    // Through traffic no bike averages the pace or the overtaking rate that a
    // Normal grade for the first bike stands for, so every rideable mission
    // grades Easy for the best bike; how hard they ride is CareerRideTest's.
    const int last = static_cast<int>(ResourcesWrapper::GetAllMissionData().size()) - 1;
    for (int id = 0; id <= last; ++id) EXPECT_TRUE(Graded(id, FullyUpgraded("Motor 7")).IsEasy()) << "mission " << id;
    // Cash grows along the career.
    EXPECT_LT(ResourcesWrapper::GetMissionStats(0)->cashReward, ResourcesWrapper::GetMissionStats(last)->cashReward);
}

} // namespace
