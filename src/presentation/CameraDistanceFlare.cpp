/*
 * Dims a flare quadratically: from brightness 1, distance 5 leaves about 0.64.
 */
#include "presentation/CameraDistanceFlare.h"

namespace game {

float FlareBrightness(float startBrightness, float distance) {
    return engine::Mathf::Clamp(startBrightness - distance * distance / 70.f, 0.f, startBrightness);
}

} // namespace game
