/*
 * Tests the bike's motion model: speed, gears, road edge, traffic contacts, blinking and wheelies.
 * The fixture builds a configured bike on a fake road, and tests then set inputs and speed
 * directly and advance it in one of three ways. FrameUpdate runs one frame of motion by hand,
 * PhysicsStep drives the rider's hands, and world.Step runs whole frames including timed sequences
 * such as blinking. Speeds are stored in game units of 0.4 per km/h, while most expectations are
 * written in km/h. Game and motor state are global, so they are reset before each fixture test.
 */
#include <gtest/gtest.h>

#include "common/GameStateManager.h"
#include "engine/GameObject.h"
#include "engine/testing/World.h"
#include "motor/InputController.h"
#include "motor/MotorMover.h"
#include "motor/MotorPerformance.h"
#include "support/Fakes.h"
#include "support/GameState.h"

namespace {

using game::GameState;
using game::GameStateManager;
using game::MotorMover;
using game::MotorState;
using game::WheelieState;

constexpr float kDt = 1.f / 60.f;

using testsupport::FakeHands;
using testsupport::FakeVehicle;

// A bike of "Motor 0" class on a road with edges at ±6.2, riding with no
// traffic, no run controller and no input reader: the test sets the inputs.
class MotorFixture : public ::testing::Test {
protected:
    void SetUp() override {
        testsupport::ResetGameState();
        engine::GameObject& go = world.Spawn("Bike");
        go.transform().SetLocalPosition({MotorMover::kLaneStartX, 0.f, 0.f});
        motor = &go.AddComponent<MotorMover>();
        // Indexed by gear number: slots 0 and 1 are unused zeros, and the first driving gear is 2.
        motor->GearRatio = {0.f, 0.f, 8.f, 7.f, 6.2f, 5.4f, 4.8f, 4.2f};
        motor->halfWidth = 0.42f;
        motor->frontLength = 1.05f;
        motor->quarterWidth = 0.21f;
        motor->links.road = &road;
        // The arguments are pairs of a base value and an upgrade level. Performance and links are
        // set before the first step, because that step runs Start.
        motor->ApplyPerformance(80.f, 0, 40.f, 0, 40.f, 0);
        world.Step(); // Start
    }
    // For example, 100 km/h is stored as 40.
    void SetKmh(float kmh) { motor->curSpeed = kmh * 0.4f; }
    // Teleports the bike sideways. The remembered last position moves along with it, so the next
    // update does not see the jump as travel.
    void PlaceX(float x) {
        engine::Vector3 p = motor->transform().localPosition();
        p.x = x;
        motor->transform().SetLocalPosition(p);
        motor->lastLocalPos = p;
    }

    engine::testing::World world;
    testsupport::FakeRoad road;
    MotorMover* motor = nullptr;
};

TEST(MotorPerformance, TopSpeedBaseOf100GivesThe174KmhBike) {
    auto p = game::MotorPerformance::From(100.f, 0, 50.f, 0, 50.f, 0);
    EXPECT_NEAR(p.topSpeedKmh, 174.f, 1e-3f);
    // 174 km/h x 0.4 = 69.6, the same limit in game units.
    EXPECT_NEAR(p.maxSpeed, 69.6f, 1e-4f);
    EXPECT_NEAR(p.maxAcceleration, 69.6f * 0.00020036f, 1e-6f);
    // Every level is worth 5 on the base: two levels of top speed add 9 km/h.
    EXPECT_NEAR(game::MotorPerformance::From(100.f, 2, 50.f, 0, 50.f, 0).topSpeedKmh, 183.f, 1e-3f);
    EXPECT_NEAR(p.handling, 550.f, 1e-3f);
    EXPECT_NEAR(p.braking, (50.f * 0.55f + 12.f) * 0.4f, 1e-4f);
}

TEST_F(MotorFixture, BrakeBeatsThrottleAboveBaseSpeedOnly) {
    SetKmh(100.f);
    motor->gasPressed = motor->brakePressed = true;
    motor->FrameUpdate(kDt);
    // Drag is 1.2 units per second, which is 3 km/h lost each second. Braking and drag are both
    // taken off, and the throttle adds nothing.
    EXPECT_NEAR(motor->curSpeed, 40.f - motor->braking * kDt - 1.2f * kDt, 1e-4f);

    // At the 20 km/h floor the brake has nothing to do and the throttle pulls.
    SetKmh(20.f);
    // Dropping from 100 to 20 km/h may have left a gear change under way, whose pause would hold
    // the speed.
    motor->changingGear = motor->handlingChangingGear = false;
    // ... and once above it the brake wins again: the bike hovers just over 20.
    float highest = 0.f;
    for (int i = 0; i < 120; ++i) {
        world.Step();
        EXPECT_GE(motor->GetSpeedKmh(), 20.f - 1e-3f) << "frame " << i;
        highest = std::max(highest, motor->GetSpeedKmh());
    }
    // The upper and lower bounds together show the hovering: the throttle must lift the bike off
    // the floor, but never as far as 21.
    EXPECT_GT(highest, 20.01f);
    EXPECT_LT(highest, 21.f);
}

TEST_F(MotorFixture, GearChangePauseHoldsTheSpeedFor50Milliseconds) {
    // At 95 km/h gear 2 would rev to 95 x 16.5 x 8 = 12540, over the 11900 limit, and gear 3 to
    // about 10973. The gearbox therefore agrees with the forced shift and does not start another.
    SetKmh(95.f); // where the gearbox itself wants the third gear
    motor->gasPressed = true;
    motor->mEngineProducedTorque = 100.f;
    motor->ShiftGear(3);
    ASSERT_TRUE(motor->changingGear);
    const float speed = motor->curSpeed, rpm = motor->curRpm;
    motor->FrameUpdate(kDt); // starts the pause
    // Two steps are about 33 ms, still inside the pause. The three that follow bring it to about
    // 83 ms, safely past 50.
    world.Step();
    world.Step();
    EXPECT_FLOAT_EQ(motor->curSpeed, speed); // neither throttle nor drag
    EXPECT_FLOAT_EQ(motor->curRpm, rpm);     // the engine holds
    EXPECT_TRUE(motor->changingGear);
    for (int i = 0; i < 3; ++i) world.Step();
    EXPECT_FALSE(motor->changingGear);
}

TEST_F(MotorFixture, FullSteeringAt200KmhAddsNoSpeedButDragStillActs) {
    // A base of 100 gives 174 km/h, so the fixture's 80 would leave 210 above the bike's top
    // speed. The larger base makes steering the reason for the missing acceleration.
    motor->ApplyPerformance(250.f, 0, 40.f, 0, 40.f, 0);
    SetKmh(210.f);
    motor->gasPressed = true;
    motor->tilt = 1.f;
    float last = motor->curSpeed;
    for (int i = 0; i < 60; ++i) {
        world.Step();
        EXPECT_FLOAT_EQ(motor->curTiltEffectOnSpeed, 0.f);
        EXPECT_LE(motor->curSpeed, last) << "frame " << i;
        last = motor->curSpeed;
        PlaceX(MotorMover::kLaneStartX); // keep off the edge
    }
    // One second of drag takes about 3 km/h. The bound of 2.5 leaves room for frames in which a
    // gear change holds the speed.
    EXPECT_LT(motor->GetSpeedKmh(), 210.f - 2.5f);
}

TEST_F(MotorFixture, EngineInertiaNeverPullsTheThrottledBikeBelowItsBaseSpeed) {
    // Revs climbing fast make the produced torque negative; on the throttle the
    // bike may be held back, but never below 20 km/h (or below a touch's speed).
    struct Case {
        float kmh;
        float floorKmh;
    };
    // A bike already below 20 must keep its 10 km/h: the floor stops a loss but does not lift the
    // bike to 20. The upper check makes sure the negative torque never adds speed.
    for (Case c : {Case{20.f, 20.f}, Case{20.5f, 20.f}, Case{10.f, 10.f}}) {
        SetKmh(c.kmh);
        motor->gasPressed = true;
        motor->brakePressed = false;
        motor->changingGear = motor->handlingChangingGear = false;
        motor->mEngineProducedTorque = -180.f;
        motor->FrameUpdate(kDt);
        EXPECT_GE(motor->GetSpeedKmh(), c.floorKmh - 1e-4f) << c.kmh;
        EXPECT_LE(motor->GetSpeedKmh(), c.kmh + 1e-4f) << c.kmh;
    }
}

TEST_F(MotorFixture, HandsFollowTheThrottleEveryStepThroughAClutchPause) {
    FakeHands hands;
    motor->links.riderHands = &hands;
    SetKmh(95.f);
    motor->ShiftGear(3);
    ASSERT_TRUE(motor->changingGear);
    EXPECT_EQ(hands.clutches, 1);
    motor->gasPressed = true;
    // The clutch pause has not ended here, yet throttle and brake still reach the hands.
    motor->PhysicsStep(0.02f);
    EXPECT_FLOAT_EQ(hands.throttle, 1.f);
    motor->gasPressed = false;
    motor->brakePressed = true;
    motor->PhysicsStep(0.02f);
    EXPECT_FLOAT_EQ(hands.throttle, 0.f);
    EXPECT_EQ(hands.brakes, 1);
    // The fake hands live on this test's stack, while the motor belongs to the fixture and
    // outlives them, so the link is cut first.
    motor->links.riderHands = nullptr;
}

// A held control is one press: the hands hear of it when it starts (and the
// throttle when it ends), not again on every step it stays held.
TEST_F(MotorFixture, HandsHearOfEachPressOnceNotEveryStep) {
    FakeHands hands;
    motor->links.riderHands = &hands;
    struct Phase {
        bool gas, brake;
        int steps;
        int throttleCalls, brakes;
        float throttle;
    };
    // Call counts are running totals over all phases, not per phase. The throttle value of -1
    // stands for never told, which is distinct from 0 for closed. In the last phase the brake is
    // still held from the one before, so its count stays at 2 while the throttle reports a new
    // opening.
    const Phase phases[] = {
        {false, false, 10, 0, 0, -1.f},                              // nothing pressed yet: nothing to tell
        {true, false, 50, 1, 0, 1.f},                                // throttle opened once, held for a second
        {false, false, 5, 2, 0, 0.f},                                // and closed
        {false, true, 50, 2, 1, 0.f},                                // a long squeeze of the brake is one squeeze
        {false, false, 5, 2, 1, 0.f},   {false, true, 3, 2, 2, 0.f}, // a second press is a second squeeze
        {true, true, 3, 3, 2, 1.f},                                  // throttle under the brake
    };
    for (const Phase& p : phases) {
        motor->gasPressed = p.gas;
        motor->brakePressed = p.brake;
        for (int i = 0; i < p.steps; ++i) motor->PhysicsStep(0.02f);
        EXPECT_EQ(hands.throttleCalls, p.throttleCalls) << "gas " << p.gas << " brake " << p.brake;
        EXPECT_EQ(hands.brakes, p.brakes) << "gas " << p.gas << " brake " << p.brake;
        EXPECT_FLOAT_EQ(hands.throttle, p.throttle);
    }
    EXPECT_EQ(hands.clutches, 0);
    motor->links.riderHands = nullptr;
}

// The clutch hand plays once per change of gear, though the gearbox asks for
// its gear on every frame.
TEST_F(MotorFixture, ClutchPlaysOncePerShiftWhileTheGearboxChoosesEveryFrame) {
    FakeHands hands;
    motor->links.riderHands = &hands;
    motor->gasPressed = true;
    int shifts = 0, gear = motor->curGear;
    for (int i = 0; i < 1800; ++i) {
        world.Step();
        PlaceX(MotorMover::kLaneStartX);
        // Shifts are counted from the gear itself, independently of the hands, so that the two
        // totals can be compared.
        if (motor->curGear != gear) {
            ++shifts;
            gear = motor->curGear;
        }
    }
    // Without this minimum the comparison below would also pass with no shifts and no clutch
    // calls.
    ASSERT_GE(shifts, 3) << "half a minute of throttle should climb through the gears";
    EXPECT_EQ(hands.clutches, shifts);
    motor->links.riderHands = nullptr;
}

TEST_F(MotorFixture, CrashLetsGoOfTheSixHeldControls) {
    auto& in = world.Spawn("Input").AddComponent<game::InputController>();
    motor->input = &in;
    // Left and right controls are separate flags, so both sides of brake, throttle and steering
    // are set to prove that none is left held.
    in.leftBrakePressed = in.rightBrakePressed = true;
    in.leftThrottlePressed = in.rightThrottlePressed = true;
    in.leftButtonPressed = in.rightButtonPressed = true;
    SetKmh(120.f);
    motor->Crash();
    EXPECT_TRUE(motor->isCrashed);
    EXPECT_FALSE(in.leftBrakePressed || in.rightBrakePressed || in.leftThrottlePressed || in.rightThrottlePressed ||
                 in.leftButtonPressed || in.rightButtonPressed);
    motor->input = nullptr;
}

TEST_F(MotorFixture, ShortGearTablesStayInTheFirstGear) {
    // Gear 2 is the last entry, and at 150 km/h it would rev to 14850, over the limit. The gearbox
    // must stay there instead of reading past the end of the table.
    motor->GearRatio = {0.f, 0.f, 6.f};
    SetKmh(150.f);
    motor->gasPressed = true;
    for (int i = 0; i < 20; ++i) motor->FrameUpdate(kDt);
    EXPECT_EQ(motor->curGear, 2);
}

TEST_F(MotorFixture, GearboxPicksTheLowestGearBelowTheRevLimit) {
    // Raw RPM = km/h x 6 x ratio x 5.5 x 0.5; the limit for the choice is 11900.
    struct Case {
        float kmh;
        int gear;
    };
    // The constants multiply to 16.5. At 160 km/h gear 6 gives 160 x 16.5 x 4.8 = 12672, too high,
    // and gear 7 gives 11088, so 7 is chosen straight from 2 without passing through the gears
    // between.
    for (Case c : {Case{30.f, 2}, Case{95.f, 3}, Case{160.f, 7}}) {
        motor->curGear = 2;
        motor->changingGear = motor->handlingChangingGear = false;
        SetKmh(c.kmh);
        motor->FrameUpdate(kDt);
        EXPECT_EQ(motor->curGear, c.gear) << c.kmh << " km/h";
    }
}

TEST_F(MotorFixture, RoadEdgeAtOrBelow100KmhHoldsTheBikeAndCostsSpeedOnce) {
    motor->GearRatio = {0.f, 0.f, 3.f}; // one gear: no clutch pause in the way of the drag
    struct Case {
        float kmh;
        float after;
    };
    // A hit costs 13 km/h but never takes the bike below 20: 100 becomes 87, while 30 would become
    // 17 and is held at 20. One frame of drag then takes another 0.05 where the floor allows it.
    for (Case c : {Case{100.f, 87.f}, Case{30.f, 20.f}, Case{21.f, 20.f}}) {
        motor->canPlayHit = true;
        motor->isCrashed = false;
        SetKmh(c.kmh);
        // The centre at 6.1 is inside the 6.2 edge, but the half width of 0.42 carries the bike's
        // side to 6.52.
        PlaceX(6.1f);
        motor->FrameUpdate(kDt);
        EXPECT_FALSE(motor->isCrashed) << c.kmh;
        EXPECT_FALSE(motor->canPlayHit);
        EXPECT_NEAR(motor->GetSpeedKmh(), std::max(20.f, c.after - 3.f * kDt), 0.01f) << c.kmh;
        // Still at the edge: no second loss until back two bike widths inside.
        const float held = motor->GetSpeedKmh();
        PlaceX(6.1f);
        motor->FrameUpdate(kDt);
        EXPECT_NEAR(motor->GetSpeedKmh(), std::max(20.f, held - 3.f * kDt), 0.01f);
        PlaceX(0.f);
        motor->FrameUpdate(kDt);
        EXPECT_TRUE(motor->canPlayHit);
    }
}

TEST_F(MotorFixture, RoadEdgeAbove100KmhCrashesUnlessBlinking) {
    SetKmh(101.f);
    PlaceX(6.1f);
    GameStateManager::motorState = MotorState::Blinking;
    motor->FrameUpdate(kDt);
    EXPECT_FALSE(motor->isCrashed);

    GameStateManager::motorState = MotorState::Going;
    // The hit is armed again and the speed and position restored, so that the second pass differs
    // from the first in the blinking state alone.
    motor->canPlayHit = true;
    SetKmh(101.f);
    PlaceX(6.1f);
    motor->FrameUpdate(kDt);
    EXPECT_TRUE(motor->isCrashed);
}

TEST_F(MotorFixture, RearEndTouchLeavesTheVehicleSpeedLess13Kmh) {
    SetKmh(100.f);
    FakeVehicle car;
    car.speed = 60.f * 0.4f;
    car.z = 4.f;
    car.x = MotorMover::kLaneStartX;
    motor->OnTrafficContact(car);
    // The car's 60 km/h less 13 leaves 47; the rider's own 100 does not enter into it.
    EXPECT_NEAR(motor->GetSpeedKmh(), 47.f, 1e-3f);
    EXPECT_TRUE(car.hit);
    EXPECT_TRUE(motor->hasHitVehicle);
    EXPECT_EQ(motor->vehicleHitLocation, game::HitLocation::Back);
    // The bike is set back behind the car: 3 for the car, 1.05 for the bike's front and a gap of
    // 0.1 put it at -0.15.
    EXPECT_NEAR(motor->GetPosZ(), 4.f - 3.f - 1.05f - 0.1f, 1e-4f);
    EXPECT_FALSE(motor->isCrashed);
}

TEST_F(MotorFixture, ContactsByDirectionAndSpeed) {
    struct Case {
        const char* name;
        bool opposite;
        float riderKmh, carKmh, carZ;
        bool crash, removed;
        float after;
    };
    // Car positions are relative to the bike, negative meaning behind it. The last column is not
    // checked for rows that crash.
    const Case cases[] = {
        {"opposing lane", true, 60.f, 50.f, 2.f, true, false, 0.f},
        {"more than 50 km/h faster", false, 120.f, 60.f, 2.f, true, false, 0.f},
        {"ran into us from behind", false, 80.f, 120.f, -5.f, false, true, 80.f},
        {"side touch, its front behind ours", false, 90.f, 70.f, -2.5f, false, false, 66.f},
    };
    for (const Case& c : cases) {
        motor->isCrashed = false;
        motor->hasHitVehicle = false;
        // Contacts are ignored once the game is finished, so each row starts from a running game
        // and an uncrashed bike.
        GameStateManager::gameState = GameState::Running;
        SetKmh(c.riderKmh);
        FakeVehicle car;
        car.opposite = c.opposite;
        car.speed = c.carKmh * 0.4f;
        car.z = motor->GetPosZ() + c.carZ;
        motor->OnTrafficContact(car);
        EXPECT_EQ(motor->isCrashed, c.crash) << c.name;
        EXPECT_EQ(car.removed, c.removed) << c.name;
        if (!c.crash) {
            EXPECT_NEAR(motor->GetSpeedKmh(), c.after, 1e-3f) << c.name;
        }
        motor->ResetMotor(true);
    }
}

TEST_F(MotorFixture, EachTouchHoldsTheThrottleOffForHalfASecond) {
    motor->GearRatio = {0.f, 0.f, 3.f}; // one gear: no clutch pause in the way
    FakeVehicle car;
    car.speed = 60.f * 0.4f;
    car.x = MotorMover::kLaneStartX;
    auto touch = [&] {
        SetKmh(70.f);
        car.z = motor->GetPosZ() + 4.f;
        motor->OnTrafficContact(car);
    };
    motor->gasPressed = true;
    touch();
    for (int i = 0; i < 24; ++i) motor->FrameUpdate(kDt); // 0.4 s
    touch();                                              // a second touch starts the half second again
    const float after = motor->curSpeed;
    // This is 0.8 s after the first touch but 0.4 s after the second, so the hold is still on only
    // if the second touch restarted it. Twelve more frames make 0.6 s and end it.
    for (int i = 0; i < 24; ++i) motor->FrameUpdate(kDt);
    EXPECT_TRUE(motor->hasHitVehicle);
    EXPECT_LT(motor->curSpeed, after); // drag only
    for (int i = 0; i < 12; ++i) motor->FrameUpdate(kDt);
    EXPECT_FALSE(motor->hasHitVehicle);
}

TEST_F(MotorFixture, ContactsAreIgnoredWhileBlinkingOrFinished) {
    SetKmh(120.f);
    FakeVehicle car;
    car.opposite = true;
    GameStateManager::motorState = MotorState::Blinking;
    motor->OnTrafficContact(car);
    // Blinking is switched off first, so that the finished game alone has to stop the second
    // contact.
    GameStateManager::motorState = MotorState::Going;
    GameStateManager::gameState = GameState::Finished;
    motor->OnTrafficContact(car);
    EXPECT_FALSE(motor->isCrashed);
}

TEST_F(MotorFixture, TouchBelow3KmhResetsToTheLaneStartAndBlinks) {
    SetKmh(40.f);
    PlaceX(2.5f);
    FakeVehicle stopped;
    // A standing car less 13 km/h leaves the bike under the 3 km/h limit, and closing at 40 stays
    // within the 50 that would be a crash.
    stopped.speed = 0.f;
    stopped.z = motor->GetPosZ() + 4.f;
    stopped.x = 2.5f;
    motor->OnTrafficContact(stopped);
    EXPECT_LT(motor->GetSpeedKmh(), 3.f);
    // The contact itself only lowers the speed; the reset to 20 km/h, first gear and lane start
    // happens on the next step.
    world.Step();
    EXPECT_NEAR(motor->GetSpeedKmh(), 20.f, 0.01f);
    EXPECT_NEAR(motor->GetPosX(), MotorMover::kLaneStartX, 0.05f);
    EXPECT_FALSE(motor->isCrashed);
    EXPECT_EQ(motor->curGear, 2);
    EXPECT_EQ(GameStateManager::motorState, MotorState::Blinking);
    world.StepSeconds(1.9f);
    EXPECT_EQ(GameStateManager::motorState, MotorState::Going);
}

TEST_F(MotorFixture, BlinkingLasts1Point8SecondsStartingHidden) {
    motor->BlinkMotor();
    EXPECT_EQ(GameStateManager::motorState, MotorState::Blinking);
    world.StepSeconds(1.75f);
    EXPECT_EQ(GameStateManager::motorState, MotorState::Blinking);
    world.StepSeconds(0.1f);
    EXPECT_EQ(GameStateManager::motorState, MotorState::Going);
}

TEST_F(MotorFixture, WheelieReleasedDuringPreparationIsCharged) {
    motor->curWheelieCharge = 0.3f;
    motor->StartWheelie();
    EXPECT_EQ(motor->wheelieState, WheelieState::Preparing);
    world.StepSeconds(0.3f);
    motor->EndWheelie();
    EXPECT_EQ(motor->wheelieState, WheelieState::Charged);
    EXPECT_FLOAT_EQ(motor->curWheelieCharge, 0.3f);
    // By now 1.3 s have passed since the start, well beyond the preparation time. A preparation
    // left running would have turned the state to Wheeling.
    world.StepSeconds(1.f);
    EXPECT_EQ(motor->wheelieState, WheelieState::Charged); // the old preparation does not fire
}

TEST_F(MotorFixture, WheelieStartsAfterPreparationAndEndsWhenTheChargeRunsOut) {
    motor->curWheelieCharge = 0.06f;
    SetKmh(60.f);
    motor->StartWheelie();
    world.StepSeconds(0.55f);
    EXPECT_EQ(motor->wheelieState, WheelieState::Preparing);
    world.StepSeconds(0.1f);
    EXPECT_EQ(motor->wheelieState, WheelieState::Wheeling);
    // Charge drains at 0.12 per second. The wheelie began at most 0.65 s in, so this step outlasts
    // its half second and leaves a little time for refilling.
    world.StepSeconds(0.6f); // 0.06 of charge lasts 0.5 s
    EXPECT_EQ(motor->wheelieState, WheelieState::Charging);
    EXPECT_LT(motor->curWheelieCharge, 0.01f); // refilling from empty
}

TEST_F(MotorFixture, WheelieNeedsTheEdgeReArmed) {
    // This flag is cleared by a road-edge hit until the bike is back inside, and while it is
    // cleared a wheelie request leaves the state at Charging.
    motor->canPlayHit = false;
    motor->StartWheelie();
    EXPECT_EQ(motor->wheelieState, WheelieState::Charging);
}

} // namespace
