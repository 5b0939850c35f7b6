#include "engine/Time.h"

#include "engine/Engine.h"

namespace engine::Time {

namespace {
Engine::Clock& C() { return Engine::Current().clock(); }
} // namespace

float deltaTime() { return C().inFixedStep ? C().fixedDeltaTime : C().deltaTime; }
float unscaledDeltaTime() { return C().unscaledDeltaTime; }
float fixedDeltaTime() { return C().fixedDeltaTime; }
void SetFixedDeltaTime(float seconds) {
    if (seconds > 0.f) C().fixedDeltaTime = seconds;
}
float timeScale() { return C().timeScale; }
void SetTimeScale(float scale) { C().timeScale = scale < 0.f ? 0.f : scale; }
float time() { return static_cast<float>(C().inFixedStep ? C().fixedTime : C().time); }
float unscaledTime() { return static_cast<float>(C().unscaledTime); }
float realtimeSinceStartup() { return static_cast<float>(C().realtime); }
float fixedTime() { return static_cast<float>(C().fixedTime); }
int64_t frameCount() { return C().frameCount; }
float maximumDeltaTime() { return C().maximumDeltaTime; }
bool inFixedTimeStep() { return C().inFixedStep; }

} // namespace engine::Time
