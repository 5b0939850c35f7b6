#pragma once
#include <gtest/gtest.h>

#include <functional>

#include "engine/testing/World.h"
#include "motor/MotorMover.h"
#include "ride/GameManager.h"
#include "support/RideScene.h"

// A real ride scene ("map1Day") on a fresh in-memory store, built but not yet stepped.
class RideFixture : public ::testing::Test {
protected:
    // `choose` runs on the fresh store before the scene is built (a mission, a bike, a glove).
    void BuildRide(game::GameMode mode, const std::function<void()>& choose = {}) {
        gm = testsupport::LoadRideScene(world, mode, "map1Day", choose);
        ASSERT_NE(gm, nullptr);
        ASSERT_NE(gm->motorMover, nullptr);
        motor = gm->motorMover;
    }
    void SetKmh(float kmh) { motor->curSpeed = kmh * 0.4f; }

    engine::testing::World world;
    game::GameManager* gm = nullptr;
    game::MotorMover* motor = nullptr;
};
