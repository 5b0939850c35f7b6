/*
 * Puts the shared run state back to its starting values, with the lives taken from the catalogue
 * record of the bike in use. Without that record the run still starts, with one life and a
 * warning.
 */
#include "ride/GameStateManager.h"

#include "engine/Log.h"
#include "garage/ResourcesWrapper.h"
#include "persistence/UserMotorData.h"

namespace game {

namespace {
// The lives of a bike whose record is missing: the record's own default.
constexpr int kFallbackLifeCount = 1;
}

void GameStateManager::Reset() {
    gameState = GameState::Running;
    motorState = MotorState::Going;
    std::string motorId = UserMotorData::GetUseMotorId();
    if (const MotorStats* motor = ResourcesWrapper::GetMotorStats(motorId)) {
        lifeCount = motor->lifeCount;
    } else {
        engine::Debug::LogWarning(engine::Debug::Format("GameStateManager: no catalogue record for the bike \"",
                                                        motorId, "\"; the run gets ", kFallbackLifeCount, " life"));
        // Assigned here too, so the previous run's count does not carry over.
        lifeCount = kFallbackLifeCount;
    }
    usedLifeCount = 0;
    isInCrossroad = false;
    isLensFlareActive = false;
}

} // namespace game
