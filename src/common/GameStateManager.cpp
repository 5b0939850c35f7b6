/*
 * Prepares the shared run state for a new ride, leaving mode, location and weather untouched.
 */
#include "common/GameStateManager.h"

namespace game {

void GameStateManager::Reset(int bikeLifeCount) {
    gameState = GameState::Running;
    motorState = MotorState::Going;
    lifeCount = bikeLifeCount;
    usedLifeCount = 0;
    isInCrossroad = false;
    isLensFlareActive = false;
}

} // namespace game
