/*
 * Puts the process-wide settings back to literals that repeat the header's initialisers, so a
 * changed default must be changed in both places.
 */
#include "engine/render/RenderSettings.h"

namespace engine {

void RenderSettings::Reset() {
    fog = false;
    fogColor = {0.5f, 0.5f, 0.5f, 1.f};
    fogMode = FogMode::ExponentialSquared;
    fogStartDistance = 0.f;
    fogEndDistance = 300.f;
    fogDensity = 0.01f;
    ambientLight = {0.212f, 0.227f, 0.259f, 1.f};
    ambientIntensity = 1.f;
    skyboxTint = {0.5f, 0.62f, 0.8f, 1.f};
    shadowDistance = 0.f;
}

} // namespace engine
