#include "engine/tween/TweenRunner.h"

namespace engine::tween {
void TickAll() {}
void KillAllTweens() {}
} // namespace engine::tween
