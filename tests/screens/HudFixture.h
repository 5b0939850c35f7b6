/*
 * Loads a real ride for the HUD and pause tests and hands out its main objects. Tests call
 * BuildRide first; the pointers it fills belong to the loaded scene, so another BuildRide replaces
 * them and a scene reload leaves them stale.
 */
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Input.h"
#include "engine/Time.h"
#include "engine/testing/World.h"
#include "engine/ui/Text.h"
#include "motor/MotorMover.h"
#include "persistence/Globals.h"
#include "ride/GameManager.h"
#include "screens/GamePause.h"
#include "screens/GamePlayManager.h"
#include "support/RecordingServices.h"
#include "support/RideScene.h"
#include "uianim/TweenAnimationBase.h"

// The real ride scene ("map1Day") with its HUD on a fresh in-memory store.
class HudFixture : public ::testing::Test {
protected:
    // Input state is global, so a button held by an earlier test would carry over.
    void SetUp() override { engine::Input::Reset(); }
    void TearDown() override {
        // Paused tests end with time almost stopped, and the unit is global too.
        engine::Time::SetTimeScale(1.f);
        game::Globals::speedUnit = game::SpeedUnit::Kmh;
    }

    void BuildRide(game::GameMode mode, const char* scene = "map1Day") {
        // A failed ASSERT leaves BuildRide but not the calling test.
        gm = testsupport::LoadRideScene(world, mode, scene);
        ASSERT_NE(gm, nullptr);
        ASSERT_NE(gm->motorMover, nullptr);
        motor = gm->motorMover;
        hud = dynamic_cast<game::GamePlayManager*>(gm->gamePlayManager);
        ASSERT_NE(hud, nullptr);
        // The argument true includes inactive objects.
        pause = engine::FindObjectOfType<game::GamePause>(true);
        ASSERT_NE(pause, nullptr);
    }
    // curSpeed is 0.4 per km/h: 100 becomes 40.
    void SetKmh(float kmh) { motor->curSpeed = kmh * 0.4f; }
    std::string Digits() const {
        std::string s;
        for (auto* t : hud->speedTxts) s += t->text;
        return s;
    }

    engine::testing::World world;
    testsupport::RecordingServices services;
    game::GameManager* gm = nullptr;
    game::MotorMover* motor = nullptr;
    game::GamePlayManager* hud = nullptr;
    game::GamePause* pause = nullptr;
};
