#pragma once
#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {

enum class LightType { Spot = 0, Directional = 1, Point = 2 };
enum class LightShadows { None = 0, Hard = 1, Soft = 2 };

// A light shining along its transform's forward (+z) axis. The renderer uses
// one directional light (the brightest) and a few spot and point lights.
class Light : public Component {
public:
    LightType type = LightType::Point;
    Color color = Color::White();
    float intensity = 1.f;
    float spotAngle = 30.f; // full cone angle, degrees
    float range = 10.f;
    LightShadows shadows = LightShadows::None;

    Light() = default;
    explicit Light(LightType t) : type(t) {}
};

} // namespace engine
