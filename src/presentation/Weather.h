#pragma once
#include <string>

#include "common/GameEnums.h"
#include "engine/Math.h"

namespace game {

// One weather look: fog, ambient and sky colours, the scenery tint, the sun flare
// and whether rain or snow may fall. The fog thickens linearly from its start
// distance to its end, where scenery is the fog colour.
struct Weather {
    std::string weatherName;
    engine::Color fogColor{1.f, 1.f, 1.f, 1.f};
    engine::Color ambientColor{1.f, 0.92156863f, 0.015686275f, 1.f};
    engine::Color diffuseColor{0.5f, 0.5f, 0.5f, 1.f};
    engine::Color bottomColor{0.f, 0.f, 0.f, 1.f};
    bool hasLensFlare = true;
    engine::Vector3 lensFlarePosition{0.f};
    SunOrientation sunOrientation = SunOrientation::Middle;
    bool hasWeatherEffects = false;
    float fogStartDistance = 40.f;
    float fogEndDistance = 400.f;
};

} // namespace game
