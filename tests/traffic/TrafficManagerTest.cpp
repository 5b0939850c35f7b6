/*
 * Checks how the manager decides how many vehicles should drive, puts them on the road, takes them
 * off again and answers queries about gaps. Apart from the plain count calculation, the tests
 * build a small world around one road segment, step it and read the manager's counters. Two of the
 * spawn tests turn spawning off for the first step, activate vehicles by hand and then call
 * SpawnCheck directly, so that no movement blurs the distances they measure.
 */
#include <gtest/gtest.h>

#include "TrafficFixture.h"

using namespace traffictest;
using game::TrafficManager;

TEST(TrafficCounts, FollowTopSpeedBandsAndMode) {
    struct Case {
        int lanes, opposite;
        float kmh;
        bool freeRide;
        int max, min;
    };
    // Max and min shift together by one vehicle per speed band: three lanes one-way give 12/9 at
    // 140, 11/8 at 180, 10/7 at 240 and 9/6 at 270. In free ride both limits are the same.
    const Case cases[] = {
        {3, 0, 180.f, false, 11, 8}, // 3 lanes one-way: 9/6, +2 below 200
        {3, 0, 140.f, false, 12, 9}, {3, 0, 240.f, false, 10, 7}, {3, 0, 270.f, false, 9, 6}, // 250..299 unchanged
        {3, 0, 305.f, false, 8, 5},  {2, 2, 270.f, false, 12, 4},                             // two-way: n = 4
        {2, 2, 180.f, true, 5, 5},                                                            // free ride: density 30 / 6
    };
    for (const Case& c : cases) {
        game::TrafficSegment s = Segment(std::vector<float>(static_cast<size_t>(c.lanes), 1.f),
                                         std::vector<float>(static_cast<size_t>(c.opposite), -1.f));
        auto counts = TrafficManager::ComputeCounts(s, c.kmh, c.freeRide, 30);
        EXPECT_EQ(counts.max, c.max) << c.lanes << "+" << c.opposite << " at " << c.kmh;
        EXPECT_EQ(counts.min, c.min) << c.lanes << "+" << c.opposite << " at " << c.kmh;
    }
}

TEST(TrafficManager, TargetStepsEvery20SecondsAndWrapsToMin) {
    TrafficWorld t(Segment({1.5f, 4.5f, 7.5f}), 0, 180.f);
    t.world.Step();
    ASSERT_EQ(t.manager->targetTrafficVehicleCount, 8);
    std::vector<int> seen;
    // The limits here are 11 and 8, so the target starts at the minimum, climbs by one every 20
    // seconds and falls back to 8 after 11. Five intervals show the wrap and the step after it.
    for (int i = 0; i < 5; ++i) {
        t.world.StepSeconds(20.f);
        seen.push_back(t.manager->targetTrafficVehicleCount);
    }
    EXPECT_EQ(seen, (std::vector<int>{9, 10, 11, 8, 9}));
}

TEST(TrafficManager, FreeRideTargetStaysFive) {
    TrafficWorld t(Segment({1.5f, 4.5f}, {-1.5f, -4.5f}), 0);
    // The mode has to be set before the first step. Max and min are both 5 in free ride, so
    // stepping past the maximum lands on 5 again.
    game::GameStateManager::gameMode = game::GameMode::FreeRider;
    t.world.Step();
    for (int i = 0; i < 6; ++i) {
        t.world.StepSeconds(20.f);
        EXPECT_EQ(t.manager->targetTrafficVehicleCount, 5);
    }
}

TEST(TrafficManager, NoSpawnWhenEveryLaneIsBlockedNearTheSpawnPoint) {
    TrafficWorld t(Segment({1.5f, 4.5f}), 4);
    // Keeps the first step from putting vehicles on the road, so that the two placed below are the
    // only ones.
    t.manager->spawningDisabled = true;
    t.world.Step();
    t.manager->spawningDisabled = false;
    const float spawnZ = 250.f;
    // Park one vehicle in each lane just inside frontLength + 30 of the spawn point.
    t.Vehicle(0).Activate(0, false, {1.5f, 0.f, spawnZ + 34.9f}, false);
    t.Vehicle(1).Activate(1, false, {4.5f, 0.f, spawnZ - 34.9f}, false);
    // Two vehicles are active and two idle, so a target of 4 leaves room to spawn. Only the
    // blocked lanes can hold SpawnCheck back.
    t.manager->targetTrafficVehicleCount = 4;
    int before = t.manager->activeTrafficVehicleCount;
    t.manager->SpawnCheck();
    EXPECT_EQ(t.manager->activeTrafficVehicleCount, before);
    // Exactly frontLength + 30 away no longer blocks.
    t.Vehicle(1).transform().SetLocalPosition({4.5f, 0.f, spawnZ - 35.f});
    // Vehicle 1 now stands at 215, which is 35 from the spawn point with a frontLength of 5, so
    // lane 1 is free. Vehicle 0 still blocks lane 0, hence just one new vehicle.
    t.manager->SpawnCheck();
    EXPECT_EQ(t.manager->activeTrafficVehicleCount, before + 1);
}

TEST(TrafficManager, FullPoolSpawnsNothing) {
    TrafficWorld t(Segment({1.5f, 4.5f, 7.5f}), 2);
    t.manager->spawningDisabled = true;
    t.world.Step();
    t.manager->spawningDisabled = false;
    t.Vehicle(0).Activate(0, false, {1.5f, 0.f, 100.f}, false);
    t.Vehicle(1).Activate(1, false, {4.5f, 0.f, 100.f}, false);
    // Far above the pool of 2, and the third lane is empty, so what stops the spawn is that no
    // idle vehicle is left.
    t.manager->targetTrafficVehicleCount = 50;
    t.manager->SpawnCheck();
    EXPECT_EQ(t.manager->activeTrafficVehicleCount, 2);
}

TEST(TrafficManager, SpawnsAheadOnFreeLanesAndRecyclesBehind) {
    TrafficWorld t(Segment({1.5f, 4.5f}, {-1.5f, -4.5f}), 8);
    t.world.StepSeconds(30.f);
    ASSERT_GT(t.manager->activeTrafficVehicleCount, 0);
    int counted = 0;
    for (auto& v : t.manager->trafficVehicles) {
        if (!v.trafficMover->isActive) continue;
        ++counted;
        EXPECT_TRUE(v.obj->activeSelf());
    }
    // The manager's count is a field of its own. An update missed on activation or recycling would
    // show here as a difference from the movers' flags.
    EXPECT_EQ(counted, t.manager->activeTrafficVehicleCount);
    // The rider jumps far ahead: everything behind is taken off the road.
    t.SetRiderZ(5000.f);
    // With spawning left on, the road ahead of the new position could fill up and the count would
    // not stay at 0.
    t.manager->spawningDisabled = true;
    t.world.StepFrames(2);
    EXPECT_EQ(t.manager->activeTrafficVehicleCount, 0);
    for (auto& v : t.manager->trafficVehicles) EXPECT_FALSE(v.obj->activeSelf());
}

TEST(TrafficManager, WarmUpShowsEachVehicleOnceThenStarts) {
    TrafficWorld t(Segment({1.5f, 4.5f}), 3, 180.f, /*warmedUp=*/false);
    int frames = 0;
    // The limit of 20 frames turns a warm-up that never ends into a failed check instead of an
    // endless loop.
    while (!game::GameStateManager::trafficWarmedUp && frames < 20) {
        t.world.Step();
        ++frames;
        EXPECT_EQ(t.manager->activeTrafficVehicleCount, 0) << "traffic moved before the warm-up ended";
    }
    EXPECT_TRUE(game::GameStateManager::trafficWarmedUp);
    EXPECT_GE(frames, 3); // one vehicle shown per frame
    for (auto& v : t.manager->trafficVehicles) EXPECT_FALSE(v.obj->activeSelf());
}

TEST(TrafficManager, FrontVehicleQueryReportsInsideAndNearestGap) {
    TrafficWorld t(Segment({1.5f, 4.5f}), 3);
    t.world.Step();
    t.Vehicle(0).Activate(0, false, {1.5f, 0.f, 100.f}, false);
    t.Vehicle(1).Activate(0, false, {1.5f, 0.f, 150.f}, false);
    // A vehicle reaches 5 units either way from its position. From 80 the gap is 100 - 5 - 80 =
    // 15, and the vehicle at 150 loses to the nearer one. The next query, from 97, falls between
    // 95 and 105 and so counts as inside.
    auto ahead = t.manager->GetFrontVehicleDistanceAndSpeed(2, 0, -1, 80.f);
    EXPECT_FALSE(ahead.isInside);
    EXPECT_FLOAT_EQ(ahead.distance, 15.f); // rear of the first at 95
    auto inside = t.manager->GetFrontVehicleDistanceAndSpeed(2, 0, -1, 97.f);
    EXPECT_TRUE(inside.isInside);
    EXPECT_FLOAT_EQ(inside.distance, 0.f);
    // An empty lane gives a huge distance rather than 0, which is the answer for being inside a
    // vehicle.
    auto none = t.manager->GetFrontVehicleDistanceAndSpeed(2, 1, -1, 0.f);
    EXPECT_FLOAT_EQ(none.distance, 999999.f);
}
