/*
 * Follows traffic through its life: the timing of spawn checks, how activation and deactivation
 * keep the count and clear the flags, how shadows are placed, and who triggers a crossroad. Most
 * tests disable spawning before the first step, because the first spawn check comes at once, and
 * then drive a single pooled car by hand. Expected values are mostly worked out from the fixture's
 * speeds and positions.
 */
#include <gtest/gtest.h>

#include "presentation/WeatherManager.h"

#include "TrafficFixture.h"
#include "engine/physics/BoxCollider.h"
#include "traffic/CrossroadDetector.h"

using namespace traffictest;

TEST(TrafficManager, SpawnChecksComeFasterUntilTheyRunEveryStep) {
    TrafficWorld t(Segment({1.5f, 4.5f}), 0);
    t.world.Step(); // the first check comes at once
    EXPECT_FLOAT_EQ(t.manager->trafficRespawnTime, 2.8f);
    EXPECT_FALSE(t.manager->forceRespawn);
    // 2.8 + 2.6 + ... + 0.2 = 21 s of further checks, one step more each.
    t.world.StepSeconds(20.f);
    // The 14 waits from 2.8 down to 0.2 s average 1.5 s, which makes 21 s, and 14 extra steps of
    // 0.02 s add 0.28 s. At 20 s the last waits are still running; at 22 s they are over.
    EXPECT_FALSE(t.manager->forceRespawn);
    t.world.StepSeconds(2.f);
    EXPECT_TRUE(t.manager->forceRespawn);
}

TEST(TrafficMover, OnRoadCountChangesOncePerStay) {
    TrafficWorld t(Segment({1.5f, 4.5f}), 2);
    // With spawning off, only the calls below change the count of active vehicles.
    t.manager->spawningDisabled = true;
    t.world.Step();
    auto& v = t.Vehicle(0);
    v.Activate(0, false, {1.5f, 0.f, 100.f}, false);
    v.Activate(1, false, {4.5f, 0.f, 120.f}, false); // re-placed, not a second vehicle
    EXPECT_EQ(t.manager->activeTrafficVehicleCount, 1);
    EXPECT_FLOAT_EQ(v.GetPosX(), 4.5f);
    // Taken off by the rider and by recycling in the same step: uncounted once.
    v.Deactivate(true);
    // The second call finds the car already off the road and must not take the count down to -1.
    v.Deactivate(true);
    EXPECT_EQ(t.manager->activeTrafficVehicleCount, 0);
    EXPECT_FLOAT_EQ(v.GetPosZ(), -5000.f);
    EXPECT_FALSE(v.gameObject().activeSelf());
}

TEST(TrafficMover, FlagsLiveForOneActivation) {
    TrafficWorld t(Segment({1.5f, 4.5f}), 1);
    t.manager->spawningDisabled = true;
    t.world.Step();
    auto& v = t.Vehicle(0);
    v.Activate(0, false, {1.5f, 0.f, 100.f}, false);
    // Every flag is set, and a lane change begun, so that a field the next activation forgot to
    // clear would show up below.
    v.hasGivenOvertakeScore = v.hasDoneSelector = v.hasBeenHit = true;
    v.isSignalingLeft = v.isSignalingRight = v.signalBlink = true;
    v.signalBlinkTimer = 0.2f;
    v.StartChangingLane(1, 4.5f);
    v.Deactivate(true);
    v.Activate(1, false, {4.5f, 0.f, 100.f}, false);
    EXPECT_FALSE(v.hasGivenOvertakeScore || v.hasDoneSelector || v.hasBeenHit);
    EXPECT_FALSE(v.isSignalingLeft || v.isSignalingRight || v.signalBlink);
    EXPECT_EQ(v.signalBlinkTimer, 0.f);
    EXPECT_EQ(v.trafficState, game::TrafficState::GoingForward);
    EXPECT_EQ(v.occupyingLaneId, -1);
    EXPECT_GE(v.signalBlinkTime, 0.25f);
    EXPECT_LE(v.signalBlinkTime, 0.45f);
    // Same-direction speed: a whole internal speed in [20 %, 50 %) of the rider's top speed (72).
    EXPECT_EQ(v.curSpeed, std::floor(v.curSpeed));
    // 20 % of 72 is 14.4, which becomes 14 as a whole number, so the lower bound is 14; 50 % is
    // 36, which is itself excluded.
    EXPECT_GE(v.curSpeed, 14.f);
    EXPECT_LT(v.curSpeed, 36.f);
    EXPECT_EQ(v.targetSpeed, v.curSpeed);
}

TEST(TrafficMover, ShadowIsMirroredOnlyForASunOnTheRightAndByDirection) {
    engine::Templates::Register("Prefabs/Test/ShadowCar", [](engine::GameObject& root) {
        root.AddComponent<game::TrafficMover>();
        engine::GameObject& shadow = engine::CreateGameObject("shadow", &root.transform());
        // The offsets differ in x and z, so the cases below can tell which axis was flipped.
        shadow.transform().SetLocalPosition({0.4f, 0.02f, 0.3f});
        engine::CreateGameObject("shadowHigh", &root.transform());
    });
    TrafficWorld t(Segment({1.5f, 4.5f}, {-1.5f, -4.5f}), 0);
    // Replaces the fixture's empty list before the first step, which is when the pool is filled
    // from it.
    t.main->trafficPrefabsHighGfx = {"Prefabs/Test/ShadowCar"};
    t.manager->spawningDisabled = true;
    t.world.Step();
    ASSERT_EQ(t.manager->trafficVehicles.size(), 1u);
    auto& v = t.Vehicle(0);
    engine::Transform* shadow = v.transform().Find("shadow");
    ASSERT_NE(shadow, nullptr);
    EXPECT_FALSE(shadow->gameObject().activeSelf());
    struct Case {
        game::SunOrientation sun;
        bool opposite;
        float x, z, scaleX;
    };
    using game::SunOrientation;
    // A sun on the right flips x and the x scale; the opposite direction flips x and z. With both,
    // x is flipped twice and returns to 0.4, while z is -0.3 and the scale -1.
    const Case cases[] = {
        {SunOrientation::Left, false, 0.4f, 0.3f, 1.f},    {SunOrientation::Middle, false, 0.4f, 0.3f, 1.f},
        {SunOrientation::Right, false, -0.4f, 0.3f, -1.f}, {SunOrientation::Left, true, -0.4f, -0.3f, 1.f},
        {SunOrientation::Right, true, 0.4f, -0.3f, -1.f},
    };
    auto& weather = t.world.Spawn("Weather").AddComponent<game::WeatherManager>();
    for (const Case& c : cases) {
        // Set before the activation, which is when the shadow is placed. One car runs through all
        // the cases, so each result must start from the template's offset and not from the one
        // before.
        weather.activeWeather.sunOrientation = c.sun;
        v.Activate(0, c.opposite, {c.opposite ? -1.5f : 1.5f, 0.f, 100.f}, false);
        EXPECT_FLOAT_EQ(shadow->localPosition().x, c.x) << int(c.sun) << " opposite " << c.opposite;
        EXPECT_FLOAT_EQ(shadow->localPosition().z, c.z) << int(c.sun) << " opposite " << c.opposite;
        EXPECT_FLOAT_EQ(shadow->localScale().x, c.scaleX) << int(c.sun) << " opposite " << c.opposite;
        v.Deactivate(true);
    }
}

TEST(Crossroad, OnlyTheRiderEntersAndLeaves) {
    TrafficWorld t(Segment({1.5f, 4.5f}), 1);
    t.manager->spawningDisabled = true;
    game::GameStateManager::isInCrossroad = false;
    auto& crossing = t.world.Spawn("Crossroad");
    crossing.transform().SetPosition({0.f, 1.f, 200.f});
    auto& volume = crossing.AddComponent<engine::BoxCollider>();
    volume.isTrigger = true;
    // Centred on z 200 and 14 long, the volume reaches from 193 to 207.
    volume.size = {12.f, 2.f, 14.f};
    crossing.AddComponent<game::CrossroadDetector>();
    // The fixture gives the rider no collider, so the test adds one for the crossroad to notice.
    auto& riderVolume = t.rider->gameObject().AddComponent<engine::BoxCollider>();
    riderVolume.isTrigger = true;
    riderVolume.size = {1.f, 1.2f, 2.f};
    t.world.Step();

    auto& car = t.Vehicle(0);
    car.Activate(1, false, {4.5f, 0.f, 200.f}, false); // a car inside the crossroad
    // A standing car stays inside the volume while the frames run.
    car.curSpeed = car.targetSpeed = 0.f;
    t.world.StepFrames(2);
    EXPECT_FALSE(game::GameStateManager::isInCrossroad) << "a car is not the rider";

    t.SetRiderZ(200.f);
    t.world.StepFrames(2);
    EXPECT_TRUE(game::GameStateManager::isInCrossroad);

    // At 240 the car's box, 10 long, starts at 235, well past the volume's end at 207. Its leaving
    // must not clear the flag that the rider set.
    car.transform().SetLocalPosition({4.5f, 0.f, 240.f}); // the car leaves, the rider stays
    t.world.StepFrames(2);
    EXPECT_TRUE(game::GameStateManager::isInCrossroad);

    t.SetRiderZ(260.f);
    t.world.StepFrames(2);
    EXPECT_FALSE(game::GameStateManager::isInCrossroad);
}
