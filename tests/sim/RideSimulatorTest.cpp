#include <gtest/gtest.h>

#include <filesystem>

#include "common/PlayerStats.h"
#include "engine/PlayerPrefs.h"
#include "motor/MotorMover.h"
#include "persistence/TimeWrapper.h"
#include "ride/GameManager.h"
#include "sim/RideSimulator.h"
#include "support/ScratchDir.h"

namespace {

using game::GameMode;
using game::RideSimulator;
using game::SimOptions;
using game::SimSummary;

SimSummary Ride(SimOptions options) {
    RideSimulator sim(std::move(options));
    std::string error;
    auto summary = sim.Run(error);
    EXPECT_TRUE(summary.has_value()) << error;
    return summary.value_or(SimSummary{});
}

TEST(RideSimulator, EndlessMinuteOnAutopilotRidesAndIsRepeatable) {
    SimOptions o;
    o.mode = GameMode::Endless;
    o.seconds = 60.f;
    o.autopilot = true;
    o.noTraffic = true;  // the bike alone: nothing ends the ride early
    o.seed = 7;
    const SimSummary a = Ride(o);
    EXPECT_NEAR(a.seconds, 60.f, 0.05f);
    EXPECT_FALSE(a.finished);
    EXPECT_EQ(a.gameState, game::GameState::Running);
    EXPECT_GT(a.distanceInMeters, 1000.f);
    EXPECT_GT(a.topSpeedKmh, 100.f);
    EXPECT_GT(a.score, 0.f);
    EXPECT_NEAR(a.timeLeft, 100.f - 57.f, 0.1f);   // the clock starts after the countdown
    EXPECT_EQ(Ride(o).ToJson(), a.ToJson());
}

TEST(RideSimulator, EndlessRideInTrafficHasCloseCallsAndIsRepeatable) {
    SimOptions o;
    o.mode = GameMode::Endless;
    o.seconds = 120.f;
    o.autopilot = true;
    o.seed = 1;
    const SimSummary a = Ride(o);
    EXPECT_GT(a.closeCalls, 0);
    EXPECT_EQ(a.closeCalls, a.overtakeCount);
    EXPECT_GT(a.distanceInMeters, 1000.f);
    EXPECT_EQ(Ride(o).ToJson(), a.ToJson());
}

TEST(RideSimulator, NoTrafficKeepsTheRoadEmpty) {
    SimOptions o;
    o.mode = GameMode::Endless;
    o.seconds = 40.f;
    o.autopilot = true;
    o.noTraffic = true;
    const SimSummary s = Ride(o);
    EXPECT_EQ(s.closeCalls, 0);
    EXPECT_EQ(s.vehicleTouches, 0);
    EXPECT_EQ(s.crashes, 0);
}

TEST(RideSimulator, ScriptedThrottleIsWhatMovesTheBike) {
    SimOptions idle;
    idle.mode = GameMode::FreeRider;
    idle.noTraffic = true;
    idle.seconds = 15.f;
    EXPECT_NEAR(Ride(idle).topSpeedKmh, 20.f, 0.01f);   // manual throttle, nothing pressed

    SimOptions o = idle;
    std::string error;
    auto events = RideSimulator::ParseInput(
        R"([{"t": 1, "key": "throttle", "down": true}, {"t": 12, "key": "throttle", "down": false},
            {"t": 12, "key": "brake", "down": true}])", error);
    ASSERT_TRUE(events) << error;
    o.input = *events;
    const SimSummary s = Ride(o);
    EXPECT_GT(s.topSpeedKmh, 80.f);
    EXPECT_GT(s.distanceInMeters, 200.f);
}

TEST(RideSimulator, ScriptedTiltSteersTheBike) {
    SimOptions o;
    o.mode = GameMode::FreeRider;
    o.noTraffic = true;
    o.seconds = 8.f;
    std::string error;
    auto events = RideSimulator::ParseInput(
        R"([{"t": 0, "key": "throttle", "down": true}, {"t": 4, "tilt": 0.1}])", error);
    ASSERT_TRUE(events) << error;
    o.input = *events;
    RideSimulator sim(o);
    ASSERT_TRUE(sim.Start(error)) << error;
    const float startX = sim.gameManager()->motorMover->GetPosX();
    while (sim.StepFrame()) {
    }
    const float endX = sim.gameManager()->motorMover->GetPosX();
    sim.Finish();
    EXPECT_GT(endX, startX + 1.f);   // half steering to the right for four seconds
}

TEST(RideSimulator, TimeTrialEndsWhenTheClockRunsOut) {
    SimOptions o;
    o.mode = GameMode::TimeTrial;
    o.seconds = 200.f;
    o.autopilot = true;
    o.noTraffic = true;
    const SimSummary s = Ride(o);
    EXPECT_TRUE(s.finished);
    EXPECT_FALSE(s.isFinish);
    EXPECT_NEAR(s.seconds, 103.f, 0.2f);
    EXPECT_FLOAT_EQ(s.timeLeft, 0.f);
}

TEST(RideSimulator, TheStoreKeepsWhatTheRideSaved) {
    testsupport::ScratchDir scratch("closecall-sim-store");
    const auto dir = scratch / "store";
    SimOptions o;
    o.mode = GameMode::Endless;
    o.seconds = 5.f;
    o.dataDir = dir;
    Ride(o);
    ASSERT_TRUE(std::filesystem::exists(dir / "prefs.db"));
    ASSERT_TRUE(engine::PlayerPrefs::Open(dir / "prefs.db"));
    EXPECT_TRUE(engine::PlayerPrefs::HasKey("UserMotorData"));
    engine::PlayerPrefs::Close();
}

TEST(RideSimulator, ARideOnAGivenDateStampsItAndLeavesTheClockAsItWas) {
    using namespace std::chrono;
    const std::string today = game::TimeWrapper::GetCurrentDate();
    SimOptions o;
    o.mode = GameMode::Endless;
    o.seconds = 1.f;
    o.date = 2030y / May / 5d;
    Ride(o);
    // A new player's first start is stamped with the local date the ride was told.
    EXPECT_EQ(game::TimeWrapper::FormatDate(game::PlayerStats::firstTimeTheGameOpened), "05/05/2030");
    EXPECT_EQ(game::TimeWrapper::GetCurrentDate(), today);
}

TEST(RideSimulator, MalformedInputIsRefusedWithAReason) {
    const char* bad[] = {
        "{}",
        "[{\"key\": \"throttle\", \"down\": true}]",
        "[{\"t\": -1, \"key\": \"throttle\", \"down\": true}]",
        "[{\"t\": 1, \"key\": \"jump\", \"down\": true}]",
        "[{\"t\": 1, \"key\": \"brake\"}]",
        "[{\"t\": 1, \"tilt\": 2}]",
        "[{\"t\": 1}]",
        "[1, 2]",
        "not json",
    };
    for (const char* text : bad) {
        std::string error;
        EXPECT_FALSE(RideSimulator::ParseInput(text, error)) << text;
        EXPECT_FALSE(error.empty()) << text;
    }
    std::string error;
    auto ok = RideSimulator::ParseInput(R"([{"t": 2, "tilt": -0.5}, {"t": 1, "key": "wheelie", "down": true}])", error);
    ASSERT_TRUE(ok) << error;
    ASSERT_EQ(ok->size(), 2u);
    EXPECT_FLOAT_EQ((*ok)[0].t, 1.f);   // in time order
    EXPECT_TRUE((*ok)[1].isTilt);
}

} // namespace
