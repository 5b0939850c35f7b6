#pragma once
#include <functional>

#include "common/GameStateManager.h"
#include "engine/SceneManager.h"
#include "engine/testing/World.h"
#include "persistence/Globals.h"
#include "ride/GameManager.h"
#include "scenes/RideSceneBuilder.h"
#include "support/GameState.h"

namespace testsupport {

// Builds the real ride scene (`scene`, "map1Day" or "map2Day") for `mode` on a
// fresh game state and store, as the game does after start-up; the scene is
// built but not stepped. `choose` runs on the fresh store first (a mission, a
// bike, a glove). Returns its run controller (null when the build made none).
inline game::GameManager* LoadRideScene(engine::testing::World& world, game::GameMode mode, const char* scene = "map1Day",
                                        const std::function<void()>& choose = {}) {
    ResetGameState();
    game::Globals::InitializeSettings();
    game::GameStateManager::gameMode = mode;
    if (choose) choose();
    game::RideSceneBuilder::RegisterScenes();
    world.engine.scenes().LoadNow(scene);
    return game::GameManager::Instance();
}

} // namespace testsupport
