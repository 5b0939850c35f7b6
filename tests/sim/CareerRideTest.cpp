// The career as the autopilot rides it: the grades of the career map cannot
// tell how hard a mission rides, so the first and the last missions are ridden.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "catalogue/ResourcesWrapper.h"
#include "engine/DataFolder.h"
#include "engine/PlayerPrefs.h"
#include "persistence/UserDataSave.h"
#include "persistence/UserMotorData.h"
#include "sim/RideSimulator.h"
#include "support/ScratchDir.h"

namespace {

using namespace game;

struct CareerRide {
    int mission = 0;
    std::string bike;
    int upgrades = 0; // levels of every stat
    uint32_t seed = 1;
};

// A store holding only the bike's upgrades, for the simulator to ride from.
void WriteUpgradedStore(const std::filesystem::path& dir, const std::string& motorId, int levels) {
    std::filesystem::create_directories(dir);
    ASSERT_TRUE(engine::PlayerPrefs::Open(dir / engine::DataFolder::kPrefsFileName));
    UserDataSave::UnloadAllUserData();
    using Type = MotorEngine::MotorEngineType;
    for (Type stat : {Type::TOP_SPEED, Type::ACCELERATION, Type::HANDLING, Type::BRAKING})
        for (int i = 0; i < levels; ++i) UserMotorData::UpgradeMotorEngine(stat, motorId);
    UserMotorData::Save();
    engine::PlayerPrefs::Close();
    UserDataSave::UnloadAllUserData();
}

bool Wins(const CareerRide& ride) {
    SimOptions options;
    options.mode = GameMode::Career;
    options.mission = ride.mission;
    options.bike = ride.bike;
    options.seed = ride.seed;
    options.autopilot = true;
    options.seconds = 400.f;
    testsupport::ScratchDir scratch("closecall-career-ride");
    std::filesystem::path dir;
    if (ride.upgrades > 0) {
        dir = scratch / "store";
        WriteUpgradedStore(dir, ride.bike, ride.upgrades);
        options.dataDir = dir;
    }
    RideSimulator sim(std::move(options));
    std::string error;
    auto summary = sim.Run(error);
    EXPECT_TRUE(summary.has_value()) << error;
    return summary && summary->isFinish;
}

int WinsOverSeeds(CareerRide ride) {
    int wins = 0;
    for (uint32_t seed : {1u, 2u, 3u}) {
        ride.seed = seed;
        wins += Wins(ride);
    }
    return wins;
}

TEST(CareerRide, TheStockFirstBikeWinsTheFirstMissionsMostOfTheTime) {
    int wins = 0;
    for (int mission = 0; mission < 5; ++mission) {
        const int missionWins = WinsOverSeeds({mission, "Motor 0"});
        EXPECT_GE(missionWins, 1) << "mission " << mission << " is out of the first bike's reach";
        wins += missionWins;
    }
    EXPECT_GE(wins, 11) << "of 15 rides";
}

TEST(CareerRide, TheLastMissionWantsTheUpgradedBestBike) {
    ResourcesWrapper::ClearCache();
    const int last = static_cast<int>(ResourcesWrapper::GetAllMissionData().size()) - 1;
    EXPECT_EQ(WinsOverSeeds({last, "Motor 0"}), 0);
    EXPECT_EQ(WinsOverSeeds({last, "Motor 3"}), 0);
    EXPECT_GE(WinsOverSeeds({last, "Motor 7", 10}), 1) << "the career cannot be finished";
}

// The career map grades the last ten Easy only for an upgraded best bike: riding them says
// the same, or the grades would promise what the road does not give.
TEST(CareerRide, TheLastTenAreForAnUpgradedBestBike) {
    ResourcesWrapper::ClearCache();
    const int missions = static_cast<int>(ResourcesWrapper::GetAllMissionData().size());
    int stock = 0, upgraded = 0;
    for (int mission = missions - 10; mission < missions; ++mission) {
        stock += Wins({mission, "Motor 7"});
        upgraded += Wins({mission, "Motor 7", 10});
    }
    EXPECT_GE(upgraded, 7) << "of 10: the fully upgraded best bike finishes the career";
    EXPECT_LE(stock, 4) << "of 10: the stock best bike is not enough for them";
}

} // namespace
