/*
 * Drives the input reader with presses, stored settings and a simulated accelerometer, then checks
 * the throttle, brake and tilt it produces. Press handlers record what is held, and ReadInput
 * turns that into tilt and pedals with the frame's duration, so tests press first and then read.
 * Steering and throttle types are global choices, reset before each fixture test. The handlebar's
 * thumb mapping is a plain function and needs no fixture.
 */
#include <gtest/gtest.h>

#include "common/ControllerStates.h"
#include "common/GameStateManager.h"
#include "engine/Input.h"
#include "engine/PlayerPrefs.h"
#include "engine/testing/World.h"
#include "motor/InputController.h"
#include "motor/UIHandlebar.h"
#include "support/GameState.h"

namespace {

using game::ControllerStates;
using game::InputController;

class InputFixture : public ::testing::Test {
protected:
    void SetUp() override {
        testsupport::ResetGameState(); // Buttons steering, manual throttle, sensitivity 0.5, no calibration
        in = &world.Spawn("Input").AddComponent<InputController>();
    }
    engine::testing::World world;
    InputController* in = nullptr;
};

TEST_F(InputFixture, StoredChoicesLoadWithTheirDefaults) {
    ControllerStates::Load();
    EXPECT_EQ(ControllerStates::steeringType, game::SteeringType::Buttons);
    EXPECT_EQ(ControllerStates::throttleType, game::ThrottleType::Manual);
    EXPECT_FLOAT_EQ(ControllerStates::sensitivity, 0.5f);
    // A stored number outside the known steering types must fall back to Buttons instead of being
    // cast into an invalid choice.
    engine::PlayerPrefs::SetInt("SteeringType", 42); // not a steering type
    ControllerStates::Load();
    EXPECT_EQ(ControllerStates::steeringType, game::SteeringType::Buttons);
}

TEST_F(InputFixture, AutoThrottleAcceleratesWheneverTheBrakeIsNotHeld) {
    ControllerStates::throttleType = game::ThrottleType::Auto;
    in->ReadInput(1.f / 60.f);
    EXPECT_TRUE(in->gasPressed);
    in->OnLeftBrakePressed();
    in->ReadInput(1.f / 60.f);
    EXPECT_TRUE(in->brakePressed);
    EXPECT_FALSE(in->gasPressed);
}

TEST_F(InputFixture, ButtonSteeringMovesAtSixPerSecondAndBothButtonsCentre) {
    in->OnRightButtonPressed();
    // Sixty frames make one second, ample at six units a second for the single unit from centre to
    // full lock.
    for (int i = 0; i < 60; ++i) in->ReadInput(1.f / 60.f);
    EXPECT_GT(in->tilt, 0.95f);
    in->OnLeftButtonPressed();
    for (int i = 0; i < 60; ++i) in->ReadInput(1.f / 60.f);
    EXPECT_NEAR(in->tilt, 0.f, 1e-3f);
}

TEST_F(InputFixture, TiltGainIsFiveAtTheDefaultSensitivity) {
    ControllerStates::steeringType = game::SteeringType::Tilt;
    // Tilt is acceleration times gain: 0.1 x 5 = 0.5. The later 0.3 would give 1.5 and is held at
    // full lock, 1.
    engine::Input::SetAcceleration({0.1f, 0.f, 0.f});
    for (int i = 0; i < 60; ++i) in->ReadInput(1.f / 60.f);
    EXPECT_NEAR(in->tilt, 0.5f, 1e-3f);
    engine::Input::SetAcceleration({0.3f, 0.f, 0.f});
    for (int i = 0; i < 60; ++i) in->ReadInput(1.f / 60.f);
    EXPECT_NEAR(in->tilt, 1.f, 1e-3f);
    // The simulated acceleration is static, so it is levelled again for whatever test runs next.
    engine::Input::SetAcceleration({0.f, 0.f, 0.f});
}

TEST_F(InputFixture, ReleasingAllButtonsLetsGoOfEverything) {
    in->OnLeftThrottlePressed();
    in->OnLeftBrakePressed();
    in->OnLeftButtonPressed();
    in->OnRightButtonPressed();
    in->ReleasedAllButton();
    in->ReadInput(1.f / 60.f);
    EXPECT_FALSE(in->gasPressed);
    EXPECT_FALSE(in->brakePressed);
    EXPECT_FALSE(in->leftButtonPressed || in->rightButtonPressed);
}

TEST(UIHandlebar, FullLockAQuarterOfTheWidthFromTheCentre) {
    struct Case {
        float x, tilt;
    };
    // With a width of 400 full lock lies at 100, so 50 gives 0.5, and -300 is clamped to -1.
    for (Case c : {Case{0.f, 0.f}, Case{50.f, 0.5f}, Case{100.f, 1.f}, Case{-300.f, -1.f}})
        EXPECT_FLOAT_EQ(game::UIHandlebar::TiltForThumbX(c.x, 400.f), c.tilt) << c.x;
}

} // namespace
