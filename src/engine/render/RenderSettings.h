#pragma once
#include "engine/Math.h"

namespace engine {

enum class FogMode { Linear = 1, Exponential = 2, ExponentialSquared = 3 };

// Scene-wide look: fog, ambient light and the sky tint. One static holder for the
// whole process, as the game expects; a scene sets what it needs when it is built.
struct RenderSettings {
    static inline bool fog = false;
    static inline Color fogColor{0.5f, 0.5f, 0.5f, 1.f};
    static inline FogMode fogMode = FogMode::ExponentialSquared;
    static inline float fogStartDistance = 0.f;
    static inline float fogEndDistance = 300.f;
    static inline float fogDensity = 0.01f;
    static inline Color ambientLight{0.212f, 0.227f, 0.259f, 1.f};
    static inline float ambientIntensity = 1.f;
    // Colour a camera clearing to the skybox clears to.
    static inline Color skyboxTint{0.5f, 0.62f, 0.8f, 1.f};
    // How far ahead of the eye the sun's shadows reach; 0 leaves it to the renderer
    // (a small room asks for less, and gets finer shadows).
    static inline float shadowDistance = 0.f;

    // Back to the defaults above (a new scene, a test).
    static void Reset();
};

} // namespace engine
