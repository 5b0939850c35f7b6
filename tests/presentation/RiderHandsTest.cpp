/*
 * Checks the animation of the rider's hands and levers by measuring how far each part has turned.
 * HandsWorld wires five separate parts to the component and runs one frame; the tests then trigger
 * a clutch pull, a throttle level or a brake press and step time forward. The pull curve is also
 * tested alone as a function of time.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/GameObject.h"
#include "engine/testing/World.h"
#include "presentation/RiderHands.h"

namespace {

// The angle carries no direction, which is why the finger and throttle settings are compared
// through fabs.
float TurnOf(const engine::Transform& t) { return glm::degrees(glm::angle(t.localRotation())); }

struct HandsWorld {
    HandsWorld() {
        auto& root = world.Spawn("Bike");
        auto part = [&](const char* name) { return &world.Spawn(name, &root.transform()).transform(); };
        throttle = part("RightHand");
        clutchFingers = part("LeftFingers");
        brakeFingers = part("RightFingers");
        clutchLever = part("ClutchLever");
        brakeLever = part("BrakeLever");
        hands = &root.AddComponent<game::RiderHands>();
        hands->throttleHand = throttle;
        hands->clutchFingers = clutchFingers;
        hands->brakeFingers = brakeFingers;
        hands->clutchLever = clutchLever;
        hands->brakeLever = brakeLever;
        // The first frame runs only after all five parts are assigned.
        world.Step();
    }
    engine::testing::World world;
    engine::Transform *throttle, *clutchFingers, *brakeFingers, *clutchLever, *brakeLever;
    game::RiderHands* hands;
};

// A shift pulls the clutch in and lets it out again within a few frames; only
// the clutch side moves.
TEST(RiderHands, AShiftPullsTheClutchAndLetsItGo) {
    HandsWorld w;
    w.hands->PlayClutch();
    // Samples just after the reach ends, while the lever is still held in.
    w.world.StepSeconds(game::RiderHands::kClutchReach + 0.02f);
    EXPECT_NEAR(TurnOf(*w.clutchLever), w.hands->leverPullDegrees, 0.5f);
    EXPECT_NEAR(TurnOf(*w.clutchFingers), std::fabs(w.hands->fingerReachDegrees), 0.5f);
    EXPECT_NEAR(TurnOf(*w.brakeLever), 0.f, 1e-3f);
    w.world.StepSeconds(0.4f);
    EXPECT_NEAR(TurnOf(*w.clutchLever), 0.f, 1e-3f);
    EXPECT_NEAR(TurnOf(*w.clutchFingers), 0.f, 1e-3f);
}

TEST(RiderHands, TheThrottleHandRollsWithTheThrottleAndTheBrakeSqueezesOnce) {
    HandsWorld w;
    w.hands->SetThrottle(1.f);
    w.world.StepSeconds(1.f);
    EXPECT_NEAR(TurnOf(*w.throttle), std::fabs(w.hands->throttleRollDegrees), 0.5f);
    w.hands->SetThrottle(0.f);
    w.world.StepSeconds(1.f);
    EXPECT_NEAR(TurnOf(*w.throttle), 0.f, 0.5f);

    w.hands->PlayBrake();
    w.world.StepSeconds(0.2f);
    EXPECT_NEAR(TurnOf(*w.brakeLever), w.hands->leverPullDegrees, 0.5f);
    w.world.StepSeconds(1.f);
    EXPECT_NEAR(TurnOf(*w.brakeLever), 0.f, 1e-3f) << "one press, one squeeze";
}

TEST(RiderHands, PullRisesHoldsAndFalls) {
    struct Case {
        float t, pull;
    };
    // Reach is 0.05, hold 0.08 and release 0.16. Halfway through the reach, 0.025 / 0.05 gives
    // 0.5. The hold lasts until 0.13, so 0.21 is 0.08 into the release and gives 0.5 again. The
    // release ends at 0.29, so 0.3 gives 0, as does a time before the start.
    for (Case c : {Case{-1.f, 0.f}, Case{0.025f, 0.5f}, Case{0.05f, 1.f}, Case{0.12f, 1.f}, Case{0.21f, 0.5f}, Case{0.3f, 0.f}}) {
        EXPECT_NEAR(game::RiderHands::Pull(c.t, 0.05f, 0.08f, 0.16f), c.pull, 1e-4f) << c.t;
    }
}

} // namespace
