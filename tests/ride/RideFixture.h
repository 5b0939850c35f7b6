#pragma once
#include <gtest/gtest.h>

#include "engine/PlayerPrefs.h"
#include "engine/SceneManager.h"
#include "engine/testing/World.h"
#include "motor/MotorMover.h"
#include "persistence/UserDataSave.h"
#include "ride/GameManager.h"
#include "common/GameStateManager.h"
#include "persistence/Globals.h"
#include "scenes/RideSceneBuilder.h"

// A real ride scene ("map1Day") on a fresh in-memory store, built but not yet stepped.
class RideFixture : public ::testing::Test {
protected:
    void BuildRide(game::GameMode mode) {
        engine::PlayerPrefs::UseMemoryStore();
        game::UserDataSave::UnloadAllUserData();
        game::Globals::isInitialized = false;
        game::Globals::InitializeSettings();
        game::GameStateManager::gameMode = mode;
        game::RideSceneBuilder::RegisterScenes();
        world.engine.scenes().LoadNow("map1Day");
        gm = game::GameManager::Instance();
        ASSERT_NE(gm, nullptr);
        ASSERT_NE(gm->motorMover, nullptr);
        motor = gm->motorMover;
    }
    void SetKmh(float kmh) { motor->curSpeed = kmh * 0.4f; }

    engine::testing::World world;
    game::GameManager* gm = nullptr;
    game::MotorMover* motor = nullptr;
};
