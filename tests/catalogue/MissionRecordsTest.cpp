/*
 * Checks how a mission's difficulty is worked out, how it is graded against a bike's power, and
 * whether the shipped career holds together under that grading. The first tests use missions built
 * in memory. The tests on the Career fixture load the real missions and bikes through
 * ResourcesWrapper and compare them on one scale, the bikes' top-speed power. Rebalancing either
 * bikes or missions can therefore fail the grading tests, even if the other side is untouched.
 */
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "catalogue/MissionStats.h"
#include "catalogue/ResourcesWrapper.h"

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
    // With the arithmetic spelled out for a finish mission below, 3000 m counts as 3600, or 60 per
    // second, and (60 - 84) * 1.5 + 40 = 4. Two-way traffic multiplies the result by 1.2, giving
    // 4.8.
    EXPECT_NEAR(DistanceMission(DifficultyMode::OneWay).CalculateDifficulty(), 4.f, 1e-4f);
    EXPECT_NEAR(DistanceMission(DifficultyMode::TwoWay).CalculateDifficulty(), 4.8f, 1e-4f);
}

TEST(MissionRecords, DifficultyOfEachGoal) {
    MissionStats finish;
    finish.missionType = MissionType::Finish_in_Time;
    finish.totalDistanceInMeters = 4000.f;
    finish.duration = 50;
    finish.cpCount = 2;
    finish.cpTimeIncrement = 5; // 60 s in all
    // The 4000 m enter as 4800 and each checkpoint adds its seconds to the duration, so this is
    // (80 - 84) * 1.5 + 40 = 34.
    EXPECT_NEAR(finish.CalculateDifficulty(), (4800.f / 60.f - 84.f) * 1.5f + 40.f, 1e-3f);
    MissionStats overtakes;
    overtakes.missionType = MissionType::Y_Overtakes_in_X_Secs;
    overtakes.duration = 45;
    overtakes.targetCount = 10; // 10/40*700-330 is below the floor
    // 10 / 40 * 700 - 330 is -155, which the floor raises to 20. With 40 overtakes the same sum
    // gives 370 and the floor no longer matters.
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
    struct Case {
        int power;
        bool locked;
        MissionState state;
    };
    // Against a difficulty of 100, a power of 55 is still Normal and 54 is already Hard. The
    // locked flag only chooses between the Ready and Locked states; the grade comes from the power
    // either way.
    for (auto c : {Case{100, false, MissionState::ReadyEasy}, Case{55, false, MissionState::ReadyNormal},
                   Case{54, false, MissionState::ReadyHard}, Case{150, true, MissionState::LockedEasy},
                   Case{60, true, MissionState::LockedNormal}, Case{10, true, MissionState::LockedHard}}) {
        // One mission serves all the cases, since each call replaces the state left by the one
        // before.
        mission.CalculateMisssionDifficulty(c.power, c.locked);
        EXPECT_EQ(mission.missionState, c.state) << c.power;
    }
}

TEST(MissionRecords, StateTests) {
    MissionStats mission;
    mission.missionState = MissionState::CompletedWithStar;
    EXPECT_TRUE(mission.IsCompleted());
    // A completed mission carries no grade and is neither ready nor locked, so code that tests
    // only those states passes it by.
    EXPECT_FALSE(mission.IsEasy() || mission.IsNormal() || mission.IsHard() || mission.IsReady() || mission.IsLocked());
    mission.missionState = MissionState::ReadyNormal;
    EXPECT_TRUE(mission.IsReady() && mission.IsNormal());
    mission.missionState = MissionState::LockedHard;
    EXPECT_TRUE(mission.IsLocked() && mission.IsHard());
    mission.SetName("Mission 17");
    // A mission's GetId is the number taken from its name, whereas GetId on a bike or item is the
    // whole text.
    EXPECT_EQ(mission.GetId(), 17);
}

class Career : public ::testing::Test {
protected:
    using Type = MotorEngine::MotorEngineType;
    void SetUp() override { ResourcesWrapper::ClearCache(); }
    // Grades a copy, because GetMissionStats hands out the shared cached record and grading writes
    // to it. The identifier must exist, as the pointer is not checked. Power loses its fraction on
    // the way in, so 99.9 is graded as 99.
    static MissionStats Graded(int id, float power) {
        MissionStats mission = *ResourcesWrapper::GetMissionStats(id);
        mission.CalculateMisssionDifficulty(static_cast<int>(power), false);
        return mission;
    }
    // Sorted by index, which puts the starting bike at the front and the best one at the back; the
    // tests below depend on that.
    static std::vector<MotorStats*> Bikes() { return ResourcesWrapper::SortedByIndex(ResourcesWrapper::GetAllMotorStats()); }
    static float Power(const MotorStats& bike, int level) { return bike.GetPowerValue(Type::TOP_SPEED, level); }
    static float FullyUpgraded(const MotorStats& bike) { return Power(bike, bike.GetUpgradeMaxLevel(Type::TOP_SPEED)); }
    static int Missions() { return static_cast<int>(ResourcesWrapper::GetAllMissionData().size()); }
};

TEST_F(Career, MissionsAreNumberedWithoutGapsAndAskForAPowerOfTheBikes) {
    const auto& missions = ResourcesWrapper::GetAllMissionData();
    ASSERT_GE(missions.size(), 52u);
    const auto bikes = Bikes();
    std::set<MissionType> goals;
    std::set<Location> locations;
    std::set<DifficultyMode> roads;
    // Looking up every number from 0 to the count makes a gap in the numbering show up as a null
    // record.
    for (int id = 0; id < static_cast<int>(missions.size()); ++id) {
        const MissionStats* mission = ResourcesWrapper::GetMissionStats(id);
        ASSERT_NE(mission, nullptr) << id;
        SCOPED_TRACE(mission->GetName());
        EXPECT_EQ(mission->GetId(), id);
        // The difficulty is on the scale the career map grades it on, the bikes' top-speed
        // power: from the stock first bike's to the fully upgraded best bike's.
        EXPECT_GE(mission->missionDifficulty, Power(*bikes.front(), 0));
        EXPECT_LE(mission->missionDifficulty, FullyUpgraded(*bikes.back()));
        EXPECT_GE(mission->duration, 45);
        EXPECT_LE(mission->duration, 150);
        EXPECT_GT(mission->totalDistanceInMeters, 0.f) << "progress reports divide by it";
        // Strictly less: a gold time equal to the full duration is not allowed.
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
    // Across the whole career every set must fill up: four goals, four locations and both kinds of
    // road have to appear somewhere.
    EXPECT_EQ(goals.size(), 4u);
    EXPECT_EQ(locations.size(), 4u);
    EXPECT_EQ(roads.size(), 2u);
}

// What the career map shows with the shipped missions: the first ones Easy for the stock
// first bike, from the middle of the first map on at least Normal for it, the last ten Hard
// for it and Easy only for an upgraded one of the two best bikes; and every mission Easy for
// the fully upgraded best bike, so none is out of reach.
TEST_F(Career, GradesFollowTheCareer) {
    const auto bikes = Bikes();
    const float firstBike = Power(*bikes.front(), 0);
    const int missions = Missions();
    const int middleOfTheFirstMap = 13;
    // With 52 missions this is 42, so the last ten are 42 to 51.
    const int lastTen = missions - 10;
    for (int id = 0; id < 6; ++id) EXPECT_TRUE(Graded(id, firstBike).IsEasy()) << "mission " << id;
    // Missions 6 to 12 are not checked with the first bike, which leaves room for the change from
    // Easy to Normal.
    for (int id = middleOfTheFirstMap; id < missions; ++id) EXPECT_FALSE(Graded(id, firstBike).IsEasy()) << "mission " << id;
    for (int id = lastTen; id < missions; ++id) {
        EXPECT_TRUE(Graded(id, firstBike).IsHard()) << "mission " << id;
        for (size_t b = 0; b < bikes.size(); ++b) {
            const MotorStats& bike = *bikes[b];
            // This holds for every stock bike, the two best included: the final missions call for
            // upgrades whichever bike is ridden.
            EXPECT_FALSE(Graded(id, Power(bike, 0)).IsEasy()) << "mission " << id << ", stock " << bike.GetId();
            // Exempts the two best bikes; with eight bikes, indices 0 to 5 are checked. Adding on
            // the left avoids subtracting from an unsigned size.
            if (b + 2 < bikes.size()) {
                EXPECT_FALSE(Graded(id, FullyUpgraded(bike)).IsEasy()) << "mission " << id << ", " << bike.GetId();
            }
        }
    }
    for (int id = 0; id < missions; ++id) EXPECT_TRUE(Graded(id, FullyUpgraded(*bikes.back())).IsEasy()) << "mission " << id;
    // Cash grows along the career.
    EXPECT_LT(ResourcesWrapper::GetMissionStats(0)->cashReward, ResourcesWrapper::GetMissionStats(missions - 1)->cashReward);
}

} // namespace
