/*
 * Forwards time queries and settings to the clock of the current engine, looked up anew on each
 * call. Inside a fixed step, deltaTime and time switch to the fixed values, so the same game code
 * works in both kinds of update.
 */
#include "engine/Time.h"

#include <cmath>

#include "engine/Engine.h"
#include "engine/Log.h"

namespace engine::Time {

namespace {
Engine::Clock& C() { return Engine::Current().clock(); }
} // namespace

float deltaTime() { return C().inFixedStep ? C().fixedDeltaTime : C().deltaTime; }
float unscaledDeltaTime() { return C().unscaledDeltaTime; }
float fixedDeltaTime() { return C().fixedDeltaTime; }
// Zero, negative, NaN and infinite steps leave the old value in place.
void SetFixedDeltaTime(float seconds) {
    if (seconds > 0.f && std::isfinite(seconds)) C().fixedDeltaTime = seconds;
    else Debug::LogWarning(Debug::Format("Fixed step of ", seconds, " s ignored; keeping ", C().fixedDeltaTime, " s."));
}
float timeScale() { return C().timeScale; }
void SetTimeScale(float scale) {
    // This test comes first because NaN is not below zero and would slip past the clamp; -0.5, by
    // contrast, is stored as 0.
    if (!std::isfinite(scale)) {
        Debug::LogWarning(Debug::Format("Time scale ", scale, " ignored; keeping ", C().timeScale, "."));
        return;
    }
    if (scale < 0.f) Debug::LogWarning(Debug::Format("Time scale ", scale, " cannot run backwards; using 0."));
    C().timeScale = scale < 0.f ? 0.f : scale;
}
float time() { return static_cast<float>(C().inFixedStep ? C().fixedTime : C().time); }
float unscaledTime() { return static_cast<float>(C().unscaledTime); }
float realtimeSinceStartup() { return static_cast<float>(C().realtime); }
float fixedTime() { return static_cast<float>(C().fixedTime); }
int64_t frameCount() { return C().frameCount; }
float maximumDeltaTime() { return C().maximumDeltaTime; }
// Unusable values are dropped here without a log line.
void SetMaximumDeltaTime(float seconds) {
    if (seconds > 0.f && std::isfinite(seconds)) C().maximumDeltaTime = seconds;
}
bool inFixedTimeStep() { return C().inFixedStep; }

} // namespace engine::Time
