#include "traffic/CrossroadDetector.h"

#include "common/GameStateManager.h"
#include "engine/GameObject.h"
#include "engine/physics/Collider.h"

namespace game {

namespace {
// Every trigger pair reports here, traffic volumes included: only the rider's
// own volumes (under the object tagged "Motor") say where the rider is, so a
// car leaving the crossroad must not end the rider's stay in it.
bool IsRider(const engine::Collider& other) {
    for (const engine::Transform* t = &other.gameObject().transform(); t; t = t->parent())
        if (t->gameObject().CompareTag("Motor")) return true;
    return false;
}
} // namespace

void CrossroadDetector::OnTriggerEnter(engine::Collider& other) {
    if (IsRider(other)) GameStateManager::isInCrossroad = true;
}

void CrossroadDetector::OnTriggerExit(engine::Collider& other) {
    if (IsRider(other)) GameStateManager::isInCrossroad = false;
}

} // namespace game
