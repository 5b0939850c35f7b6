/*
 * Spreads the turn over frames by elapsed time: a frame of 0.02 s adds 3 degrees.
 */
#include "presentation/WindMillRotator.h"

#include "engine/GameObject.h"
#include "engine/Time.h"

namespace game {

void WindMillRotator::Update() {
    if (rotatorTrans) rotatorTrans->Rotate({0.f, 150.f * engine::Time::deltaTime(), 0.f});
}

} // namespace game
