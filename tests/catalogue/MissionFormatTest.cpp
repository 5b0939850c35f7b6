// The JSON shape of the mission and game-mode records under resources/.
#include <gtest/gtest.h>

#include "catalogue/GameModeStats.h"
#include "catalogue/MissionStats.h"
#include "common/RecordJson.h"

namespace {

using namespace game;

// Distance is stored twice, in metres and in whole kilometres, and both are written as they stand:
// 4250.5 beside 4.
const char* const kFilledMission =
    R"({"cashReward":800,"cpCount":3,"cpTimeIncrement":12,"description":"Three checkpoints through the city",)"
    R"("difficultyMode":1,"duration":70,"goldReward":2,"location":2,"missionDifficulty":55.25,"missionState":4,)"
    R"("missionType":3,"targetCount":9,"timeForGold":15,"totalDistanceInKm":4,"totalDistanceInMeters":4250.5})";

TEST(MissionFormat, FreshRecords) {
    EXPECT_EQ(record::ToText(MissionStats{}),
              R"({"cashReward":0,"cpCount":0,"cpTimeIncrement":0,"description":"","difficultyMode":0,"duration":0,)"
              R"("goldReward":0,"location":0,"missionDifficulty":0.0,"missionState":0,"missionType":0,)"
              R"("targetCount":0,"timeForGold":0,"totalDistanceInKm":0,"totalDistanceInMeters":0.0})");
    // A mode that states no level is open from level 1, not 0.
    EXPECT_EQ(record::ToText(GameModeStats{}), R"({"GameMode":0,"RequireLevel":1})");
}

TEST(MissionFormat, FilledRecords) {
    MissionStats mission;
    mission.missionType = MissionType::Y_Distance_in_X_Secs;
    // The state is given by number because that is what the record stores; renumbering
    // MissionState would change the meaning of written records.
    mission.missionState = static_cast<MissionState>(4);
    mission.description = "Three checkpoints through the city";
    mission.totalDistanceInMeters = 4250.5f;
    mission.totalDistanceInKm = 4;
    mission.cpCount = 3;
    mission.cpTimeIncrement = 12;
    mission.duration = 70;
    mission.targetCount = 9;
    mission.goldReward = 2;
    mission.cashReward = 800;
    mission.timeForGold = 15;
    mission.location = Location::City;
    mission.difficultyMode = DifficultyMode::TwoWay;
    mission.missionDifficulty = 55.25f;
    EXPECT_EQ(record::ToText(mission), kFilledMission);
    // Reading the text and writing it again must lose nothing, which also shows that all fifteen
    // keys are read and not just written.
    EXPECT_EQ(record::ToText(record::FromText<MissionStats>(kFilledMission).value()), kFilledMission);
    EXPECT_EQ(record::ToText(GameModeStats{GameMode::TimeTrial, 5}), R"({"GameMode":2,"RequireLevel":5})");
}

TEST(MissionFormat, AFieldOfTheWrongTypeKeepsItsDefault) {
    // Digits in quotes are not converted, so "60" leaves duration at 0, while 2.9 for cpCount is a
    // number and is cut to 2. A location given as the whole number 3 is accepted as Winter.
    MissionStats mission =
        record::FromText<MissionStats>(
            R"({"missionType":"Finish","duration":"60","location":3,"cpCount":2.9,"description":[1],"goldReward":null})")
            .value();
    EXPECT_EQ(mission.missionType, MissionType::Finish_in_Time);
    EXPECT_EQ(mission.duration, 0);
    EXPECT_EQ(mission.location, Location::Winter);
    EXPECT_EQ(mission.cpCount, 2);
    EXPECT_EQ(mission.description, "");
    EXPECT_EQ(mission.goldReward, 0);
    GameModeStats mode = record::FromText<GameModeStats>(R"({"GameMode":1.0,"RequireLevel":"3"})").value();
    EXPECT_EQ(mode.GameMode, GameMode::Career);
    // The quoted "3" is ignored here as well, and the level stays at its default of 1.
    EXPECT_EQ(mode.RequireLevel, 1);
}

} // namespace
