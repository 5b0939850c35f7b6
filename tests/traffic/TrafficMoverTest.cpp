/*
 * Checks how a single vehicle behaves on the road: when it gives the rider a close call, how it
 * brakes behind a slower vehicle, and how it changes lanes by itself or when the rider sounds the
 * horn. The tests mostly place vehicles by hand with spawning off, write speeds and the rider's
 * position straight into the objects, step the world and read the mover's fields. The game mode
 * and motor state are static, so a change to them outlives the world of one test.
 */
#include <gtest/gtest.h>

#include "TrafficFixture.h"

using namespace traffictest;

namespace {
// Places a vehicle beside the rider, just behind, so the next step judges a pass.
void PassAt(TrafficWorld& t, game::TrafficMover& v, float riderKmh, bool opposite = false) {
    // curSpeed is not in km/h: 100 km/h becomes 40 here.
    t.rider->curSpeed = riderKmh * 0.4f;
    v.Activate(0, opposite, {opposite ? -1.5f : 1.5f, 0.f, 0.f}, false);
    // Cleared after Activate so that no speed set there remains. The vehicle stays at z = 0 and b
    // is 0 - 3 = -3.
    v.curSpeed = v.targetSpeed = 0.f;
    t.SetRiderZ(3.f); // b = -3: between 2 and 8.5 units behind
}
} // namespace

TEST(TrafficMover, CloseCallNeedsMoreThan100Kmh) {
    struct Case {
        float kmh;
        bool expect;
    };
    // The threshold is exclusive: exactly 100 gives nothing. Each case gets its own world, so a
    // flag set in one cannot show up in the next.
    for (Case c : {Case{100.f, false}, Case{101.f, true}}) {
        TrafficWorld t(Segment({1.5f, 4.5f}), 1);
        t.manager->spawningDisabled = true;
        t.world.Step();
        auto& v = t.Vehicle(0);
        PassAt(t, v, c.kmh);
        t.world.Step();
        EXPECT_EQ(v.hasGivenOvertakeScore, c.expect) << c.kmh << " km/h";
    }
}

TEST(TrafficMover, NoCloseCallWhileTheRiderBlinks) {
    TrafficWorld t(Segment({1.5f, 4.5f}), 1);
    t.manager->spawningDisabled = true;
    t.world.Step();
    auto& v = t.Vehicle(0);
    game::GameStateManager::motorState = game::MotorState::Blinking;
    // 150 km/h is well above the speed threshold, so the blinking has to be what holds the close
    // call back.
    PassAt(t, v, 150.f);
    t.world.StepFrames(3);
    EXPECT_FALSE(v.hasGivenOvertakeScore);
    // Set back for the tests that follow. EXPECT_FALSE does not leave the test when it fails, so
    // this line is reached either way.
    game::GameStateManager::motorState = game::MotorState::Going;
}

TEST(TrafficMover, OpposingVehiclesGiveCloseCalls) {
    TrafficWorld t(Segment({1.5f, 4.5f}, {-1.5f, -4.5f}), 1);
    t.manager->spawningDisabled = true;
    t.world.Step();
    auto& v = t.Vehicle(0);
    PassAt(t, v, 150.f, /*opposite=*/true);
    // Puts the rider 1.3 units to the side of the vehicle at x = -1.5. SetPosition writes all
    // three coordinates, so the z of 3 from PassAt is repeated.
    t.rider->transform().SetPosition({-0.2f, 0.f, 3.f});
    t.world.Step();
    EXPECT_TRUE(v.hasGivenOvertakeScore);
}

TEST(TrafficMover, FollowerNeverDropsBelowLeaderMinus3UnlessTouched) {
    TrafficWorld t(Segment({1.5f, 4.5f}), 2);
    t.manager->spawningDisabled = true;
    t.world.Step();
    auto& leader = t.Vehicle(0);
    auto& follower = t.Vehicle(1);
    leader.Activate(0, false, {1.5f, 0.f, 120.f}, false);
    follower.Activate(0, false, {1.5f, 0.f, 60.f}, false);
    // The follower closes in at 20 units per second across a gap of (120 - 5) - (60 + 5) = 50. Its
    // floor is 3 km/h under the leader: 20 - 3 * 0.4 = 18.8.
    leader.curSpeed = leader.targetSpeed = 20.f;
    follower.curSpeed = follower.targetSpeed = 40.f;
    float minSpeed = 1e9f, minGap = 1e9f;
    for (int i = 0; i < 600; ++i) {
        t.SetRiderZ(follower.GetPosZ() - 10.f); // the rider rides along, out of the lane
        t.rider->transform().SetPosition({-20.f, 0.f, follower.GetPosZ() - 10.f});
        t.world.Step();
        minSpeed = std::min(minSpeed, follower.curSpeed);
        minGap = std::min(minGap, (leader.GetPosZ() - leader.frontLength) - (follower.GetPosZ() + follower.frontLength));
    }
    EXPECT_GE(minSpeed, 20.f - 3.f * 0.4f - 1e-4f);
    EXPECT_GT(minGap, 0.f);
    // Without this check, a run too short for the follower to catch up would pass the two checks
    // above.
    EXPECT_LT(follower.curSpeed, 40.f); // it did brake

    // A hit lifts the floor: the follower must now fall below 18.8, with both indicators on.
    follower.hasBeenHit = true;
    t.world.StepSeconds(3.f);
    EXPECT_LT(follower.curSpeed, 20.f - 3.f * 0.4f);
    EXPECT_TRUE(follower.isSignalingLeft && follower.isSignalingRight);
}

TEST(TrafficMover, RightmostOfThreeLanesMovesToTheMiddleSignallingLeft) {
    TrafficWorld t(Segment({1.5f, 4.5f, 7.5f}), 1);
    t.manager->spawningDisabled = true;
    t.world.Step();
    auto& v = t.Vehicle(0);
    v.Activate(2, false, {7.5f, 0.f, 50.f}, true);
    v.laneChangeMaxDistance = 150.f;
    t.rider->transform().SetPosition({1.48f, 0.f, 0.f});
    t.world.Step();
    ASSERT_EQ(v.trafficState, game::TrafficState::ChangingLane);
    // The new lane counts as occupied from the first frame of the change, while laneId is checked
    // only once the change is over.
    EXPECT_EQ(v.occupyingLaneId, 1);
    EXPECT_TRUE(v.isSignalingLeft);
    EXPECT_FALSE(v.isSignalingRight);
    // The cap ends the loop if the change never finishes, and the lane check below then fails. The
    // rider is kept 50 behind so that the distance between them stays as it was at the start.
    for (int i = 0; i < 600 && v.trafficState == game::TrafficState::ChangingLane; ++i) {
        t.SetRiderZ(v.GetPosZ() - 50.f);
        t.world.Step();
    }
    EXPECT_EQ(v.laneId, 1);
    EXPECT_FLOAT_EQ(v.GetPosX(), 4.5f);
    EXPECT_FALSE(v.isSignalingLeft);
}

TEST(TrafficMover, LaneChangeSpeedFollowsCurrentSpeed) {
    TrafficWorld t(Segment({1.5f, 4.5f}), 1);
    t.world.Step();
    auto& v = t.Vehicle(0);
    struct Case {
        float speed, expect;
    };
    // The first two cases fit 0.53 + 0.003 * speed. At 1000 that would give 3.53, which is cut to
    // 1.2, and at -100 it would give 0.23, which is raised to 0.5.
    for (Case c : {Case{0.f, 0.53f}, Case{100.f, 0.83f}, Case{1000.f, 1.2f}, Case{-100.f, 0.5f}}) {
        v.curSpeed = c.speed;
        v.StartChangingLane(1, 4.5f);
        EXPECT_NEAR(v.laneChangeSpeed, c.expect, 1e-5f) << c.speed;
        EXPECT_FALSE(v.canChangeLane);
    }
}

TEST(TrafficMover, HornMakesAVehicleAheadInTheRidersLaneGiveWay) {
    TrafficWorld t(Segment({1.5f, 4.5f}), 1);
    t.manager->spawningDisabled = true;
    t.world.Step();
    auto& v = t.Vehicle(0);
    v.Activate(0, false, {1.5f, 0.f, 30.f}, false);
    // Vehicle and rider share lane 0, and lane 1 at the larger x is the only way out, hence the
    // right indicator.
    t.rider->laneId = 0;
    t.rider->isHorning = true;
    t.world.Step();
    EXPECT_EQ(v.trafficState, game::TrafficState::ChangingLane);
    EXPECT_EQ(v.occupyingLaneId, 1);
    EXPECT_TRUE(v.isSignalingRight);
}
