/*
 * Checks the rules of a run: its countdown, controls, scoring, clock, checkpoints, crashes and
 * ending. Tests build a ride and then work it in one of two ways. Some step the world, so that
 * frames, countdowns and held controls play out in time; others set fields by hand and call
 * CloseCall, ScoreTick, ModeCheck or HandleFinish directly, which isolates one rule. Much of the
 * state is static and outlives a test, so tests that alter the time scale or the throttle type put
 * them back. The closing tests need no ride: they cover remote earnings, the single controller and
 * the countdown itself.
 */
#include <gtest/gtest.h>

#include "catalogue/MissionStats.h"
#include "common/ControllerStates.h"
#include "common/PlayerStats.h"
#include "engine/Application.h"
#include "engine/Time.h"
#include "missions/Utility.h"
#include "motor/InputController.h"
#include "ride/GameController.h"
#include "ride/RideFixture.h"
#include "screens/GamePlayManager.h"
#include "screens/TimeCountDown.h"
#include "support/Fakes.h"
#include "support/RecordingServices.h"

namespace {

using game::GameMode;
using game::GameState;
using game::GameStateManager;

// Step length handed to ScoreTick and ModeCheck when a test calls them itself, so 50 calls make
// one second of play.
constexpr float kStep = 0.02f;

TEST_F(RideFixture, RunStartsWithTheBikeInItsLaneAndTheOpeningCountdown) {
    BuildRide(GameMode::Endless);
    EXPECT_TRUE(gm->isOnFirstCountdown);
    EXPECT_NEAR(motor->GetPosX(), game::MotorMover::kLaneStartX, 1e-5f);
    EXPECT_FLOAT_EQ(gm->timeLeft, 100.f);
    EXPECT_EQ(GameStateManager::gameState, GameState::Running);
    // The two waits, 2.9 s and then 0.2 s more, fall on either side of the three-second mark,
    // which pins the length of the countdown to within a fifth of a second.
    world.StepSeconds(2.9f);
    EXPECT_TRUE(gm->isOnFirstCountdown);
    EXPECT_FLOAT_EQ(gm->timeLeft, 100.f);           // the clock waits for the countdown
    EXPECT_NEAR(motor->GetSpeedKmh(), 20.f, 1e-3f); // rolling, throttle held off
    world.StepSeconds(0.2f);
    EXPECT_FALSE(gm->isOnFirstCountdown);
    auto* countDown = dynamic_cast<game::TimeCountDown*>(gm->timeCountDown);
    ASSERT_NE(countDown, nullptr);
    EXPECT_EQ(countDown->countDownText, "GO!");
}

TEST_F(RideFixture, RunStartAsksFor60FramesPerSecond) {
    engine::Application::SetTargetFrameRate(30); // as a menu might have left it
    BuildRide(GameMode::Endless);
    EXPECT_EQ(engine::Application::targetFrameRate(), 60);
}

TEST_F(RideFixture, OpeningCountdownKeepsEveryHeldControlFromTheBike) {
    // A row without a held throttle is the automatic one, where the bike would pull by itself; it
    // must be held back like the manual rows.
    struct Case {
        game::ThrottleType throttle;
        bool holdThrottle, holdBrake;
    };
    const Case cases[] = {
        {game::ThrottleType::Manual, true, false},
        {game::ThrottleType::Manual, true, true},
        {game::ThrottleType::Auto, false, false},
    };
    for (const Case& c : cases) {
        BuildRide(GameMode::Endless);
        // Set after the ride is built and before the first step, so the whole countdown runs under
        // this throttle type.
        game::ControllerStates::throttleType = c.throttle;
        game::InputController& in = *gm->inputController;
        if (c.holdThrottle) in.OnLeftThrottlePressed();
        if (c.holdBrake) in.OnLeftBrakePressed();
        world.StepSeconds(2.5f);
        EXPECT_TRUE(gm->isOnFirstCountdown);
        EXPECT_FALSE(in.gasPressed);
        EXPECT_FALSE(in.brakePressed);
        EXPECT_NEAR(motor->GetSpeedKmh(), 20.f, 1e-3f);
        // The total is now 4 s, about a second past the countdown. The controls are not pressed
        // again, so the rise above 21 km/h shows that a hold begun during the countdown was
        // remembered and not dropped. The row that also holds the brake makes no claim about
        // speed.
        world.StepSeconds(1.5f); // past "GO!": the same hold now pulls
        EXPECT_FALSE(gm->isOnFirstCountdown);
        if (!c.holdBrake) {
            EXPECT_GT(motor->GetSpeedKmh(), 21.f);
        }
    }
    // The last row leaves the static throttle type on Auto, which later tests would otherwise
    // inherit.
    game::ControllerStates::throttleType = game::ThrottleType::Manual;
}

// Three different events must clear the same flags, so the controls are pressed anew before each
// one. Without that, the second and third checks would pass on flags that the crash had already
// cleared.
TEST_F(RideFixture, CrashFinishAndGameOverLetGoOfHeldControls) {
    auto holdEverything = [](game::InputController& in) {
        in.OnLeftThrottlePressed();
        in.OnLeftBrakePressed();
        in.OnLeftButtonPressed();
        in.OnRightButtonPressed();
    };
    // Reads the raw flags of both sides, not the combined gasPressed and brakePressed, which the
    // countdown also keeps false while a control is held.
    auto nothingHeld = [](const game::InputController& in) {
        return !in.leftThrottlePressed && !in.rightThrottlePressed && !in.leftBrakePressed && !in.rightBrakePressed &&
               !in.leftButtonPressed && !in.rightButtonPressed;
    };
    BuildRide(GameMode::Career);
    world.StepSeconds(3.1f);
    holdEverything(*gm->inputController);
    motor->Crash();
    EXPECT_TRUE(nothingHeld(*gm->inputController)) << "crash";
    // A crash holds the run for about five seconds; waiting 5.2 s brings it back to running before
    // the finish is tried.
    world.StepSeconds(5.2f);
    holdEverything(*gm->inputController);
    gm->HandleFinish(true);
    EXPECT_TRUE(nothingHeld(*gm->inputController)) << "finish";

    BuildRide(GameMode::TimeTrial);
    // With a life left, running out of time leads to the continue popup; with none the run would
    // end instead and the ASSERT below would fail.
    GameStateManager::lifeCount = 1;
    world.StepSeconds(3.1f);
    gm->timeLeft = 0.01f;
    holdEverything(*gm->inputController);
    world.StepFrames(3);
    ASSERT_TRUE(gm->isShowContinuePopup);
    EXPECT_TRUE(nothingHeld(*gm->inputController)) << "game over";
    // The popup leaves the game paused, and the time scale is shared by the whole process, so it
    // goes back to normal for the next test.
    engine::Time::SetTimeScale(1.f);
}

// The combo goes up before the points are worked out: 2 becomes 3, and 180 km/h lies in band 3, so
// the gain is 100 x 3 x 3 = 900. The clock gains 0.1 s and the chain gets a full 3.5 s to find its
// next close call.
TEST_F(RideFixture, CloseCallWorkedExample) {
    BuildRide(GameMode::Endless);
    SetKmh(180.f);
    gm->combo = 2;
    const float score = gm->score, time = gm->timeLeft;
    gm->CloseCall(true);
    EXPECT_EQ(gm->combo, 3);
    EXPECT_EQ(gm->overtakeCount, 1);
    EXPECT_FLOAT_EQ(gm->score - score, 900.f);
    EXPECT_NEAR(gm->timeLeft - time, 0.1f, 1e-5f);
    EXPECT_FLOAT_EQ(gm->comboTimer, 3.5f);
}

// Points are 100 x combo, held under a ceiling that grows with speed, times a speed band of one
// per full 50 km/h. At 260 km/h with combo 10 that is 1000 x 5 = 5000, as the ceiling of 3700 is
// not reached. At 401 km/h with combo 100 the 10000 is cut to 6520 and the band drops to 1. Both
// ceilings fit 20 x speed - 1500. A wheelie's 0.3 s replaces the usual 0.1 s and is not added to
// it.
TEST_F(RideFixture, CloseCallPointsByComboSpeedWheelieAndLane) {
    BuildRide(GameMode::Endless);
    struct Case {
        float kmh;
        int comboBefore;
        bool wheeling, opposite;
        float points, time;
    };
    const Case cases[] = {
        {101.f, 0, false, false, 200.f, 0.1f},                                           // first of a chain: 100 x band 2
        {151.f, 0, false, false, 300.f, 0.1f},   {260.f, 9, false, false, 5000.f, 0.1f}, // min(3700, 1000) x 5
        {120.f, 0, true, false, 400.f, 0.3f},                                            // wheelie doubles, +0.3 s
        {120.f, 0, false, true, 600.f, 0.1f},                                            // opposing lane triples
        {401.f, 99, false, false, 6520.f, 0.1f},                                         // above 400 the band is 1
    };
    for (const Case& c : cases) {
        SetKmh(c.kmh);
        gm->combo = c.comboBefore;
        // One ride serves all the rows, so the wheelie and lane flags are written each time, even
        // when off; otherwise a bonus would leak into the next row.
        motor->wheelieState = c.wheeling ? game::WheelieState::Wheeling : game::WheelieState::Charging;
        motor->isOnOppositeLane = c.opposite;
        const float score = gm->score, time = gm->timeLeft;
        gm->CloseCall(false);
        EXPECT_FLOAT_EQ(gm->score - score, c.points) << c.kmh << " km/h, combo " << c.comboBefore + 1;
        EXPECT_NEAR(gm->timeLeft - time, c.time, 1e-4f);
    }
}

// The combo and the overtake count still move, so only the rewards are switched off: both score
// and clock must stay exactly as they were.
TEST_F(RideFixture, FreeRideCloseCallsCountButScoreNothing) {
    BuildRide(GameMode::FreeRider);
    SetKmh(200.f);
    const float score = gm->score, time = gm->timeLeft;
    gm->CloseCall(true);
    EXPECT_EQ(gm->combo, 1);
    EXPECT_EQ(gm->overtakeCount, 1);
    EXPECT_FLOAT_EQ(gm->score, score);
    EXPECT_FLOAT_EQ(gm->timeLeft, time);
}

TEST_F(RideFixture, ComboChainSurvives3Point5SecondsAndBreaksBelow100Kmh) {
    BuildRide(GameMode::Endless);
    SetKmh(150.f);
    gm->CloseCall(true);
    // 175 steps of 0.02 s make exactly 3.5 s, and the chain must still stand at that edge. The
    // three extra steps below leave room for rounding in the summed time. The world is not
    // stepped, so the speed stays at 150 km/h and cannot break the chain first.
    for (int i = 0; i < 175; ++i) gm->ScoreTick(kStep); // 3.5 s with no other close call
    EXPECT_EQ(gm->combo, 1);
    for (int i = 0; i < 3; ++i) gm->ScoreTick(kStep);
    EXPECT_EQ(gm->combo, 0);

    gm->CloseCall(true);
    // The close call has just refilled the timer, so a single step can end this chain only through
    // the speed.
    SetKmh(99.f);
    gm->ScoreTick(kStep);
    EXPECT_EQ(gm->combo, 0);
}

TEST_F(RideFixture, SpeedScorePerStepByModeAndBoost) {
    struct Case {
        GameMode mode;
        float kmh;
        bool opposite;
        float perStep;
    };
    const Case cases[] = {
        {GameMode::Endless, 150.f, false, 1.4f * 150.f * 150.f * 150.f * 0.0000004f},
        {GameMode::Endless, 150.f, true, 1.8f * 150.f * 150.f * 150.f * 0.0000004f},
        {GameMode::TimeTrial, 80.f, false, 80.f * 80.f * 80.f * 0.0000007f},
        {GameMode::Career, 150.f, true, 150.f * 150.f * 150.f * 0.0000007f}, // no boosts in career
        {GameMode::Endless, 40.f, false, 0.f},                               // 40 km/h scores nothing
    };
    for (const Case& c : cases) {
        BuildRide(c.mode);
        SetKmh(c.kmh);
        motor->isOnOppositeLane = c.opposite;
        const float before = gm->score;
        gm->ScoreTick(kStep);
        EXPECT_NEAR(gm->score - before, c.perStep, 1e-3f) << static_cast<int>(c.mode) << " " << c.kmh;
    }
}

// A step may mark one checkpoint at most, even when the bike has jumped past several; the next one
// is caught up on the following step. Each pays cpTimeIncrement seconds, so the first step turns
// 30 s into 30 + 10 - 0.02 = 39.98 s.
TEST_F(RideFixture, TwoCheckpointsInOneStepMarkOnlyTheFirst) {
    BuildRide(GameMode::Career);
    game::MissionStats mission;
    mission.missionType = game::MissionType::Finish_in_Time;
    mission.totalDistanceInMeters = 4000.f;
    mission.cpCount = 3;
    mission.cpTimeIncrement = 10;
    mission.duration = 60;
    mission.timeForGold = 55;
    // The manager is pointed at this test's own local, so the mission has to stay in scope for as
    // long as the ride is ticked.
    gm->currentMission = &mission;
    gm->checkPointZList = {1000.f, 2000.f, 3000.f};
    gm->checkPointPassedList = {false, false, false};
    // Ends the countdown by hand, because the clock stands still while it is on and the world is
    // never stepped here.
    gm->isOnFirstCountdown = false;
    gm->timeLeft = 30.f;
    engine::Vector3 p = motor->transform().localPosition();
    // Only z changes. 2500 lies past the checkpoints at 1000 and 2000 but short of the one at
    // 3000.
    motor->transform().SetLocalPosition({p.x, p.y, 2500.f});

    gm->ScoreTick(kStep);
    gm->ModeCheck(kStep);
    EXPECT_EQ(gm->checkPointPassedList, (std::vector<bool>{true, false, false}));
    EXPECT_NEAR(gm->timeLeft, 40.f - kStep, 1e-4f);
    gm->ScoreTick(kStep);
    gm->ModeCheck(kStep);
    EXPECT_EQ(gm->checkPointPassedList, (std::vector<bool>{true, true, false}));
    EXPECT_FALSE(gm->isRunOver);

    // Reaches the full distance with the third checkpoint still unmarked. The clock holds 30 + 10
    // + 10 less three steps, about 49.94 s. Had the third checkpoint paid its ten seconds before
    // the star was judged, 59.94 s would have earned it.
    motor->transform().SetLocalPosition({p.x, p.y, 4000.f});
    gm->ScoreTick(kStep);
    gm->ModeCheck(kStep);
    EXPECT_TRUE(gm->isMissionCompleted);
    EXPECT_FALSE(gm->isMissionCompletedWithStar); // about 50 s left, 55 needed
    EXPECT_TRUE(gm->isRunOver);
    EXPECT_TRUE(gm->runOverWithFinish);
}

// The star is decided by the clock at the very step of the win.
TEST_F(RideFixture, AStarNeedsTheClockAtItsTimeForGoldAtTheMomentOfTheWin) {
    struct Case {
        float leftAfterTheStep;
        bool star;
    };
    for (const Case& c : {Case{5.f, true}, Case{4.99f, false}, Case{30.f, true}}) {
        BuildRide(GameMode::Career);
        game::MissionStats mission;
        mission.missionType = game::MissionType::Y_Overtakes_in_X_Secs;
        mission.targetCount = 3;
        mission.timeForGold = 5;
        gm->currentMission = &mission;
        gm->isOnFirstCountdown = false;
        gm->overtakeCount = 3;
        // ModeCheck takes its step off the clock before it judges the win, so the step is added
        // here first: 5.02 becomes 5, which just earns the star, while 4.99 misses it.
        gm->timeLeft = c.leftAfterTheStep + kStep;
        gm->ModeCheck(kStep);
        EXPECT_TRUE(gm->isMissionCompleted);
        EXPECT_EQ(gm->isMissionCompletedWithStar, c.star) << c.leftAfterTheStep;
        EXPECT_TRUE(gm->isRunOver);
    }
}

TEST_F(RideFixture, CareerRunLaysCheckpointsFromTheMission) {
    BuildRide(GameMode::Career);
    ASSERT_NE(gm->currentMission, nullptr);
    const game::MissionStats& m = *gm->currentMission;
    // The mission comes from the catalogue, so its type is not this test's to choose; other types
    // lay no such checkpoints to compare.
    if (m.missionType != game::MissionType::Finish_in_Time) GTEST_SKIP() << "mission 0 is not a checkpoint run";
    ASSERT_EQ(static_cast<int>(gm->checkPointZList.size()), std::max(0, m.cpCount));
    // cpCount checkpoints cut the distance into cpCount + 1 equal legs, the last of which ends at
    // the finish. For 4000 m and 3 checkpoints they stand at 1000, 2000 and 3000. A negative count
    // is expected to lay none.
    for (int i = 0; i < m.cpCount; ++i)
        EXPECT_NEAR(gm->checkPointZList[i], m.totalDistanceInMeters / (m.cpCount + 1) * (i + 1), 1e-3f);
    EXPECT_FLOAT_EQ(gm->timeLeft, static_cast<float>(m.duration));
}

TEST_F(RideFixture, CrashOutsideEndlessCostsFiveSecondsThenTheBikeBlinks) {
    BuildRide(GameMode::TimeTrial);
    world.StepSeconds(3.1f);
    SetKmh(150.f);
    const int crashes = game::PlayerStats::lifetimeCrashes;
    motor->Crash();
    EXPECT_EQ(game::PlayerStats::lifetimeCrashes, crashes + 1);
    EXPECT_EQ(GameStateManager::gameState, GameState::Finished);
    // Read after the crash, so what follows proves only that the clock stands still during the
    // wait, not that the crash itself left it alone.
    const float timeLeft = gm->timeLeft;
    world.StepSeconds(4.9f);
    EXPECT_EQ(GameStateManager::gameState, GameState::Finished);
    EXPECT_FLOAT_EQ(gm->timeLeft, timeLeft); // the clock stands still
    world.StepSeconds(0.2f);
    EXPECT_EQ(GameStateManager::gameState, GameState::Running);
    EXPECT_FALSE(motor->isCrashed);
    EXPECT_NEAR(motor->GetSpeedKmh(), 20.f, 1.f);
    EXPECT_EQ(GameStateManager::motorState, game::MotorState::Blinking);
}

// The offer pauses the run without ending it. Accepting moves one life from lifeCount to
// usedLifeCount and adds 22 s to a clock that has stopped at about zero. The pause then lasts
// through a further three-second countdown, after which the bike rides on blinking.
TEST_F(RideFixture, TimeUpInTimeTrialOffersAContinueThatAdds22Seconds) {
    BuildRide(GameMode::TimeTrial);
    GameStateManager::lifeCount = 1;
    world.StepSeconds(3.1f);
    gm->timeLeft = 0.01f;
    world.StepFrames(3);
    EXPECT_TRUE(gm->isShowContinuePopup);
    EXPECT_TRUE(game::Utility::IsGamePaused());
    EXPECT_FALSE(gm->isRunOver);

    gm->ContinueGame();
    EXPECT_NEAR(gm->timeLeft, 22.f, 1e-3f);
    EXPECT_EQ(GameStateManager::lifeCount, 0);
    EXPECT_EQ(GameStateManager::usedLifeCount, 1);
    world.StepSeconds(2.9f); // real seconds: the countdown runs while paused
    EXPECT_TRUE(game::Utility::IsGamePaused());
    world.StepSeconds(0.2f);
    EXPECT_FALSE(game::Utility::IsGamePaused());
    EXPECT_EQ(GameStateManager::gameState, GameState::Running);
    EXPECT_EQ(GameStateManager::motorState, game::MotorState::Blinking);
}

// The same time-up as with a life in hand, but lifeCount at 0 closes the run at once, recorded as
// not finished.
TEST_F(RideFixture, TimeUpWithNoLifeLeftFinishesTheRun) {
    BuildRide(GameMode::TimeTrial);
    GameStateManager::lifeCount = 0;
    world.StepSeconds(3.1f);
    gm->timeLeft = 0.01f;
    world.StepFrames(3);
    EXPECT_TRUE(gm->isRunOver);
    EXPECT_FALSE(gm->runOverWithFinish);
    engine::Time::SetTimeScale(1.f);
}

TEST_F(RideFixture, EndlessAndFreeRideClocksRunOutWithoutEndingTheRun) {
    for (GameMode mode : {GameMode::Endless, GameMode::FreeRider}) {
        BuildRide(mode);
        gm->isOnFirstCountdown = false;
        gm->timeLeft = 0.03f;
        // Ten steps take 0.2 s from a clock holding 0.03 s, so it must stop at zero and not go
        // negative. In these modes reaching zero brings neither a popup nor a change of state.
        for (int i = 0; i < 10; ++i) gm->ModeCheck(kStep);
        EXPECT_FLOAT_EQ(gm->timeLeft, 0.f);
        EXPECT_FALSE(gm->isShowContinuePopup);
        EXPECT_EQ(GameStateManager::gameState, GameState::Running);
    }
}

// Progression is the share of the distance ridden, as a whole percentage rounded down: 500 of 2000
// gives 25, and 2999 of 3000 gives 99, so a lost mission never rounds up to 100. A mission with no
// distance goal reports 0 instead of dividing by zero.
TEST_F(RideFixture, LostMissionReportsItsProgressionEvenWithNoDistanceGoal) {
    struct Case {
        game::MissionType type;
        float total, ridden;
        int progression;
    };
    const Case cases[] = {
        {game::MissionType::Finish_in_Time, 2000.f, 500.f, 25},
        {game::MissionType::Y_Distance_in_X_Secs, 3000.f, 2999.f, 99},
        {game::MissionType::Y_Overtakes_in_X_Secs, 0.f, 800.f, 0}, // no distance to divide by
    };
    for (const Case& c : cases) {
        BuildRide(GameMode::Career);
        // Created after the ride is built, so the first name it holds belongs to the finish and
        // not to the loading of the scene. The order matters too: the end of the mode is reported
        // first and the end of the mission last.
        testsupport::RecordingAnalytics analytics;
        game::MissionStats mission;
        mission.missionType = c.type;
        mission.totalDistanceInMeters = c.total;
        gm->currentMission = &mission;
        gm->distanceInMeters = c.ridden;
        gm->HandleFinish(false);
        ASSERT_EQ(analytics.Count("gamestep_7_first_play_lose"), 1);
        EXPECT_EQ(analytics.Parameter("gamestep_7_first_play_lose", "progression"), std::to_string(c.progression));
        EXPECT_EQ(analytics.Names().front(), "end_mode_career_Lose");
        EXPECT_EQ(analytics.Names().back(), "mission_end");
    }
}

// A fetched value wins over the caller's default only when it is present and not zero. Text that
// fails to parse leaves the earlier record in force, so 4.5 survives it.
TEST(GameController, RemoteEarningsFallBackToTheCallersDefaults) {
    engine::testing::World world;
    auto& gc = world.Spawn("GameController").AddComponent<game::GameController>();
    EXPECT_FLOAT_EQ(game::GameController::GetMoneyEarnPerHighSpeed(3.15f), 3.15f); // no record yet
    gc.OnRemoteConfigFetched(R"({"moneyEarnPerHighSpeed": 4.5, "moneyEarnPerTotalDistance": 0})");
    EXPECT_FLOAT_EQ(game::GameController::GetMoneyEarnPerHighSpeed(3.15f), 4.5f);
    EXPECT_FLOAT_EQ(game::GameController::GetMoneyEarnPerTotalDistance(37.5f), 37.5f); // 0 is "not set"
    gc.OnRemoteConfigFetched("{not json");
    EXPECT_FLOAT_EQ(game::GameController::GetMoneyEarnPerHighSpeed(3.15f), 4.5f); // kept
    gc.OnRemoteConfigFetched("");
    EXPECT_FLOAT_EQ(game::GameController::GetMoneyEarnPerHighSpeed(3.15f), 3.15f); // fresh record
}

// The first controller keeps the instance. The later one takes its whole game object away, not
// just the component, and one step is allowed for that before looking.
TEST(GameController, ASecondControllerRemovesItself) {
    engine::testing::World world;
    auto& first = world.Spawn("GameController").AddComponent<game::GameController>();
    world.Spawn("GameController (2)").AddComponent<game::GameController>();
    world.Step();
    EXPECT_EQ(game::GameController::Instance(), &first);
    EXPECT_EQ(engine::GameObject::Find("GameController (2)"), nullptr);
}

TEST(TimeCountDown, CountsThreeTwoOneGoOnGameOrRealTime) {
    for (bool realTime : {false, true}) {
        engine::testing::World world;
        auto& cd = world.Spawn("CountDown").AddComponent<game::TimeCountDown>();
        // At this scale game time all but stops, so the real-time pass can reach the end only by
        // counting unscaled seconds.
        engine::Time::SetTimeScale(realTime ? 0.0000001f : 1.f);
        int done = 0;
        cd.RunCountDown(
            3, [&] { ++done; }, realTime);
        EXPECT_EQ(cd.countDownText, "3");
        // The checks fall at 1.05, 2.95 and 3.05 s: the number changes after the first second, and
        // the callback comes with "GO!" at three, once and not earlier.
        world.StepSeconds(1.05f);
        EXPECT_EQ(cd.countDownText, "2");
        world.StepSeconds(1.9f);
        EXPECT_EQ(done, 0);
        world.StepSeconds(0.1f);
        EXPECT_EQ(cd.countDownText, "GO!");
        EXPECT_EQ(done, 1);
        engine::Time::SetTimeScale(1.f);
    }
    engine::testing::World world;
    auto& cd = world.Spawn("CountDown").AddComponent<game::TimeCountDown>();
    int done = 0;
    // A count of zero finishes inside the call: the callback has run and nothing is left running,
    // though the world is never stepped.
    cd.RunCountDown(
        0, [&] { ++done; }, false);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(cd.countDownText, "GO!");
    EXPECT_FALSE(cd.IsRunning());
}

} // namespace
