/*
 * Paints the dials and gear digits of a bike's cockpit into new textures, without reading any
 * picture from disk. DialFaces puts a face, then its ticks and labels, on either half of one wide
 * texture. Ticks and the red band take their angles from NeedleAngle, so a needle turned by the
 * same formula points at the right mark as long as it is given the same full scale. GearDigits
 * makes a small separate texture per gear.
 */
#include "scenes/CockpitTextures.h"

#include <cmath>
#include <string>

#include "engine/render/Texture2D.h"
#include "scenes/TexturePainter.h"

namespace game {

namespace {
using engine::Color;

constexpr int kFace = 256; // pixels per dial face

// A spacing of labels that puts five to seven of them on a dial.
float LabelStep(float fullScale) {
    // Takes the first step that leaves at most 6.5 intervals: 220 makes 11 intervals of 20 but 5.5
    // of 40, so its labels come every 40.
    for (float step : {10.f, 20.f, 40.f, 50.f, 60.f, 80.f, 100.f})
        if (fullScale / step <= 6.5f) return step;
    // Above 650 even steps of 100 are too fine, so the scale is cut into six.
    return fullScale / 6.f;
}

engine::Vector2 OnDial(float cx, float cy, float radius, float degreesFromUp) {
    // Adding 90 turns "from straight up" into the usual angle from the x axis; positive degrees go
    // counter-clockwise, as in NeedleAngle.
    const float a = (90.f + degreesFromUp) * engine::Mathf::Deg2Rad;
    return {cx + std::cos(a) * radius, cy + std::sin(a) * radius};
}

// Rounds because 2000 * 0.001f may land just under 2, which a bare cast would print as 1.
std::string Label(float v) { return std::to_string(static_cast<int>(std::lround(v))); }

// Ticks every `minor`, long ticks and labels every `major`.
void Scale(TexturePainter& p, float cx, float fullScale, float major, int minorPerMajor, float labelScale, const DialLook& look,
           float redFrom) {
    const float cy = kFace * 0.5f, outer = kFace * 0.47f;
    // Angles run clockwise from the zero mark: the painter's ring angles run the other way.
    auto ring = [&](float from, float to, float inner, float outerR, const Color& c) {
        // The higher reading has the smaller angle, so `to` gives the start: 10000 to 12000 on a
        // 12000 dial covers -30 to 10 degrees.
        const float a0 = 90.f + CockpitTextures::NeedleAngle(to, fullScale);
        const float a1 = 90.f + CockpitTextures::NeedleAngle(from, fullScale);
        p.Ring(cx, cy, inner, outerR, c, a0, a1);
    };
    if (redFrom < fullScale) ring(redFrom, fullScale, outer - 16.f, outer - 2.f, look.accent);
    const float minor = major / static_cast<float>(minorPerMajor);
    // Rounded so that a division falling a hair short keeps its last tick: 12000 with ticks every
    // 500 gives 24 steps, hence 25 ticks.
    const int steps = static_cast<int>(std::floor(fullScale / minor + 0.5f));
    for (int i = 0; i <= steps; ++i) {
        const float v = i * minor;
        const bool isMajor = i % minorPerMajor == 0;
        const float angle = CockpitTextures::NeedleAngle(v, fullScale);
        const Color c = v >= redFrom ? Color{1.f, 1.f, 1.f, 1.f} : look.marks;
        const engine::Vector2 a = OnDial(cx, cy, outer - (isMajor ? 24.f : 13.f), angle);
        const engine::Vector2 b = OnDial(cx, cy, outer - 3.f, angle);
        p.Line(a.x, a.y, b.x, b.y, isMajor ? 5.f : 2.5f, c);
        if (isMajor) {
            const std::string label = Label(v * labelScale);
            // Three-character labels are drawn smaller and 3 pixels further in, to stay clear of
            // the long ticks.
            const engine::Vector2 at = OnDial(cx, cy, outer - (label.size() > 2 ? 49.f : 46.f), angle);
            p.Text(label, at.x, at.y, label.size() > 2 ? 2.7f : 3.4f, look.marks);
        }
    }
}

void Face(TexturePainter& p, float cx, const DialLook& look) {
    const float cy = kFace * 0.5f;
    // The darker rim has radius 127 in a half 256 wide, so the two faces do not touch.
    p.Circle(cx, cy, kFace * 0.5f - 1.f, Color{look.face.r * 0.6f, look.face.g * 0.6f, look.face.b * 0.6f, 1.f});
    p.Circle(cx, cy, kFace * 0.47f, look.face);
    // A faint glow in the middle, as a lit dial has.
    p.Circle(cx, cy, kFace * 0.3f, Color{1.f, 1.f, 1.f, 0.04f});
}
} // namespace

std::shared_ptr<engine::Texture2D> CockpitTextures::DialFaces(const DialLook& look, float speedMax, float rpmMax,
                                                              float redlineRpm) {
    auto texture = std::make_shared<engine::Texture2D>(kFace * 2, kFace, Color{0.f, 0.f, 0.f, 1.f});
    texture->wrapMode = engine::TextureWrapMode::Clamp;
    texture->mipMaps = false; // the dials are always at arm's length
    TexturePainter p(*texture);
    const float tach = kFace * 0.5f, speedo = kFace * 1.5f;
    Face(p, tach, look);
    Face(p, speedo, look);
    // Revs in thousands, a label every two thousand.
    Scale(p, tach, rpmMax, 2000.f, 4, 0.001f, look, redlineRpm);
    p.Text("x1000", tach, kFace * 0.5f - 52.f, 2.6f, look.marks);
    p.Text("RPM", tach, kFace * 0.5f - 74.f, 2.6f, look.marks);
    // A red start above the full scale leaves out the red band.
    Scale(p, speedo, speedMax, LabelStep(speedMax), 4, 1.f, look, speedMax + 1.f);
    p.Text("KM/H", speedo, kFace * 0.5f - 56.f, 3.f, look.marks);
    texture->Apply();
    return texture;
}

std::vector<std::shared_ptr<engine::Texture2D>> CockpitTextures::GearDigits(int count, const Color& digit,
                                                                            const Color& background) {
    std::vector<std::shared_ptr<engine::Texture2D>> digits;
    // The index in the list is the gear, with neutral at 0; a count of 0 gives an empty list.
    for (int gear = 0; gear < count; ++gear) {
        auto texture = std::make_shared<engine::Texture2D>(40, 32, background);
        texture->wrapMode = engine::TextureWrapMode::Clamp;
        texture->mipMaps = false;
        TexturePainter p(*texture);
        // The unlit segments show faintly, as on a real display.
        p.Text("8", 20.f, 16.f, 3.4f, Color::Lerp(background, digit, 0.12f));
        p.Text(gear == 0 ? "N" : std::to_string(gear), 20.f, 16.f, 3.4f, digit);
        texture->Apply();
        digits.push_back(std::move(texture));
    }
    return digits;
}

} // namespace game
