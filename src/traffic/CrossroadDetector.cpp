#include "traffic/CrossroadDetector.h"

#include "ride/GameStateManager.h"

namespace game {

void CrossroadDetector::OnTriggerEnter(engine::Collider&) { GameStateManager::isInCrossroad = true; }

void CrossroadDetector::OnTriggerExit(engine::Collider&) { GameStateManager::isInCrossroad = false; }

} // namespace game
