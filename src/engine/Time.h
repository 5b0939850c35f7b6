#pragma once
#include <cstdint>

namespace engine {

// The engine's clocks, as seen by game code during a frame.
namespace Time {
float deltaTime(); // scaled frame time; the fixed step inside FixedUpdate
float unscaledDeltaTime();
float fixedDeltaTime();
void SetFixedDeltaTime(float seconds);
float timeScale();
void SetTimeScale(float scale);
float time(); // scaled seconds since start
float unscaledTime();
float realtimeSinceStartup();
float fixedTime();
int64_t frameCount();
float maximumDeltaTime();
void SetMaximumDeltaTime(float seconds);
bool inFixedTimeStep();
} // namespace Time

} // namespace engine
