#pragma once
#include <string_view>

#include "engine/Math.h"

namespace engine {
class Texture2D;
}

namespace game {

// Paints the game's pictures in code: dial faces, gear readouts, gloves, gate
// banners. Coordinates are pixels from the bottom left (texture order), shapes
// are edge-smoothed and blended over what is there. Text is a blocky 5 x 7 font
// of capitals, digits and a few signs, each font dot `dot` pixels wide.
class TexturePainter {
public:
    explicit TexturePainter(engine::Texture2D& texture) : t_(texture) {}

    void Fill(const engine::Color& c);
    // From `bottom` at the bottom row to `top` at the top row.
    void VerticalGradient(const engine::Color& bottom, const engine::Color& top);
    void Rect(float x0, float y0, float x1, float y1, const engine::Color& c);
    void Circle(float cx, float cy, float radius, const engine::Color& c);
    // Part of a ring, angles in degrees counter-clockwise from +x.
    void Ring(float cx, float cy, float innerRadius, float outerRadius, const engine::Color& c, float fromDegrees = 0.f,
              float toDegrees = 360.f);
    void Line(float x0, float y0, float x1, float y1, float width, const engine::Color& c);
    // Text centred on (cx, cy).
    void Text(std::string_view text, float cx, float cy, float dot, const engine::Color& c);
    static float TextWidth(std::string_view text, float dot);

private:
    void Blend(int x, int y, const engine::Color& c, float coverage);
    engine::Texture2D& t_;
};

} // namespace game
