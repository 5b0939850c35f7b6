/*
 * Registers nothing by itself: it calls four registration functions in turn, the transition's
 * template first and the ride scenes last.
 */
#include "scenes/GameScenes.h"

#include "scenes/GarageSceneBuilder.h"
#include "scenes/LoadSceneManagerTemplate.h"
#include "scenes/RideSceneBuilder.h"
#include "scenes/StartupSceneBuilder.h"

namespace game {

void GameScenes::RegisterAll() {
    LoadSceneManagerTemplate::Register();
    StartupSceneBuilder::RegisterScene();
    GarageSceneBuilder::RegisterScene();
    RideSceneBuilder::RegisterScenes();
}

} // namespace game
