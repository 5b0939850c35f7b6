#pragma once
#include <gtest/gtest.h>

#include <functional>

#include "engine/PlayerPrefs.h"
#include "engine/SceneManager.h"
#include "engine/testing/World.h"
#include "motor/MotorMover.h"
#include "persistence/UserDataSave.h"
#include "ride/GameManager.h"
#include "ride/GameStateManager.h"
#include "ride/Globals.h"
#include "scenes/RideSceneBuilder.h"

// A real ride scene ("map1Day") on a fresh in-memory store, built but not yet stepped.
class RideFixture : public ::testing::Test {
protected:
    // `choose` runs on the fresh store before the scene is built (a mission, a bike, a glove).
    void BuildRide(game::GameMode mode, const std::function<void()>& choose = {}) {
        engine::PlayerPrefs::UseMemoryStore();
        game::UserDataSave::UnloadAllUserData();
        game::Globals::isInitialized = false;
        game::Globals::InitializeSettings();
        game::GameStateManager::gameMode = mode;
        if (choose) choose();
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
