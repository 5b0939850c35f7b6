#pragma once
#include <memory>
#include <vector>

#include "engine/Math.h"

namespace engine {
class Texture2D;
}

namespace game {

// How a bike's instruments look.
struct DialLook {
    engine::Color face{0.05f, 0.05f, 0.06f, 1.f};
    engine::Color marks{0.95f, 0.95f, 0.92f, 1.f};
    engine::Color accent{1.f, 0.22f, 0.1f, 1.f}; // the red zone of the rev counter
};

// The instrument pictures of the bike cockpits, painted in code.
struct CockpitTextures {
    // Both dial faces side by side: the rev counter (0 .. rpmMax) on the left
    // half, the speedometer (0 .. speedMax km/h) on the right; each face fills
    // its half's inscribed circle. The needles sweep from 120 degrees left of
    // straight up, clockwise, to 120 degrees right of it.
    static std::shared_ptr<engine::Texture2D> DialFaces(const DialLook& look, float speedMax, float rpmMax, float redlineRpm);
    // The gear readout: "N" then 1 .. count-1, dark digits on a lit display or
    // glowing ones on a dark display.
    static std::vector<std::shared_ptr<engine::Texture2D>> GearDigits(int count, const engine::Color& digit,
                                                                      const engine::Color& background);
    // Where a reading sits on a dial: degrees counter-clockwise from straight up.
    static float NeedleAngle(float value, float fullScale) { return 120.f - 240.f * value / fullScale; }
};

} // namespace game
