#pragma once
#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {

// A glow sprite drawn over the scene where its object's position appears on the
// screen (the sun, the garage lamps). Brightness 0 hides it.
class LensFlare : public Component {
public:
    float brightness = 1.f;
    Color color = Color::White();
    // Sprite height as a fraction of the screen height at brightness 1.
    float size = 0.25f;
};

} // namespace engine
