/*
 * Turns its object at a steady rate whatever the frame rate: at 6 degrees per second, a full turn
 * takes 60 seconds.
 */
#include "garage/TurntableSpin.h"

#include "engine/GameObject.h"
#include "engine/Time.h"

namespace game {

void TurntableSpin::Update() { transform().Rotate({0.f, degreesPerSecond * engine::Time::deltaTime(), 0.f}); }

} // namespace game
