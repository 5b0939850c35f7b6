#pragma once
namespace engine::tween {
// Advances every live tween and sequence once; called by the engine each frame.
void TickAll();
// Drops every tween (engine shutdown).
void KillAllTweens();
} // namespace engine::tween
