/*
 * Draws shapes and text pixel by pixel into a texture it refers to but does not own. Fill and
 * VerticalGradient overwrite pixels, while the shapes work out how much of each pixel they cover
 * and pass that to Blend, which mixes the colour over what is there. Text goes through the same
 * path, drawing each lit font dot as a small Rect. Order therefore matters: the background has to
 * be painted before the shapes that go on it.
 */
#include "scenes/TexturePainter.h"

#include <array>
#include <cmath>
#include <cstdint>

#include "engine/render/Texture2D.h"

namespace game {

namespace {
using engine::Color;
using engine::Mathf::Clamp01;

// Rows top to bottom, five bits each (the highest bit is the left column).
struct Glyph {
    char c;
    std::array<uint8_t, 7> rows;
};
// A new sign only needs an entry here. A new small letter would also need an exception in Find,
// which turns small letters into capitals before it looks.
constexpr Glyph kGlyphs[] = {
    {'0', {0x0E, 0x11, 0x13, 0x15, 0x19, 0x11, 0x0E}}, {'1', {0x04, 0x0C, 0x04, 0x04, 0x04, 0x04, 0x0E}},
    {'2', {0x0E, 0x11, 0x01, 0x02, 0x04, 0x08, 0x1F}}, {'3', {0x1F, 0x02, 0x04, 0x02, 0x01, 0x11, 0x0E}},
    {'4', {0x02, 0x06, 0x0A, 0x12, 0x1F, 0x02, 0x02}}, {'5', {0x1F, 0x10, 0x1E, 0x01, 0x01, 0x11, 0x0E}},
    {'6', {0x06, 0x08, 0x10, 0x1E, 0x11, 0x11, 0x0E}}, {'7', {0x1F, 0x01, 0x02, 0x04, 0x08, 0x08, 0x08}},
    {'8', {0x0E, 0x11, 0x11, 0x0E, 0x11, 0x11, 0x0E}}, {'9', {0x0E, 0x11, 0x11, 0x0F, 0x01, 0x02, 0x0C}},
    {'A', {0x0E, 0x11, 0x11, 0x1F, 0x11, 0x11, 0x11}}, {'B', {0x1E, 0x11, 0x11, 0x1E, 0x11, 0x11, 0x1E}},
    {'C', {0x0E, 0x11, 0x10, 0x10, 0x10, 0x11, 0x0E}}, {'D', {0x1C, 0x12, 0x11, 0x11, 0x11, 0x12, 0x1C}},
    {'E', {0x1F, 0x10, 0x10, 0x1E, 0x10, 0x10, 0x1F}}, {'F', {0x1F, 0x10, 0x10, 0x1E, 0x10, 0x10, 0x10}},
    {'G', {0x0E, 0x11, 0x10, 0x17, 0x11, 0x11, 0x0F}}, {'H', {0x11, 0x11, 0x11, 0x1F, 0x11, 0x11, 0x11}},
    {'I', {0x0E, 0x04, 0x04, 0x04, 0x04, 0x04, 0x0E}}, {'J', {0x07, 0x02, 0x02, 0x02, 0x02, 0x12, 0x0C}},
    {'K', {0x11, 0x12, 0x14, 0x18, 0x14, 0x12, 0x11}}, {'L', {0x10, 0x10, 0x10, 0x10, 0x10, 0x10, 0x1F}},
    {'M', {0x11, 0x1B, 0x15, 0x15, 0x11, 0x11, 0x11}}, {'N', {0x11, 0x11, 0x19, 0x15, 0x13, 0x11, 0x11}},
    {'O', {0x0E, 0x11, 0x11, 0x11, 0x11, 0x11, 0x0E}}, {'P', {0x1E, 0x11, 0x11, 0x1E, 0x10, 0x10, 0x10}},
    {'Q', {0x0E, 0x11, 0x11, 0x11, 0x15, 0x12, 0x0D}}, {'R', {0x1E, 0x11, 0x11, 0x1E, 0x14, 0x12, 0x11}},
    {'S', {0x0F, 0x10, 0x10, 0x0E, 0x01, 0x01, 0x1E}}, {'T', {0x1F, 0x04, 0x04, 0x04, 0x04, 0x04, 0x04}},
    {'U', {0x11, 0x11, 0x11, 0x11, 0x11, 0x11, 0x0E}}, {'V', {0x11, 0x11, 0x11, 0x11, 0x11, 0x0A, 0x04}},
    {'W', {0x11, 0x11, 0x11, 0x15, 0x15, 0x15, 0x0A}}, {'X', {0x11, 0x11, 0x0A, 0x04, 0x0A, 0x11, 0x11}},
    {'Y', {0x11, 0x11, 0x11, 0x0A, 0x04, 0x04, 0x04}}, {'Z', {0x1F, 0x01, 0x02, 0x04, 0x08, 0x10, 0x1F}},
    {'/', {0x01, 0x01, 0x02, 0x04, 0x08, 0x10, 0x10}}, {'.', {0x00, 0x00, 0x00, 0x00, 0x00, 0x0C, 0x0C}},
    {':', {0x00, 0x0C, 0x0C, 0x00, 0x0C, 0x0C, 0x00}}, {'-', {0x00, 0x00, 0x00, 0x1F, 0x00, 0x00, 0x00}},
    {'x', {0x00, 0x00, 0x11, 0x0A, 0x04, 0x0A, 0x11}}, {' ', {0, 0, 0, 0, 0, 0, 0}},
};

// Small letters borrow the capital's glyph, so 'b' finds 'B'; 'x' is left alone because it has its
// own smaller glyph. A character that is not in the table gives null, which Text shows as a blank
// cell.
const Glyph* Find(char c) {
    if (c >= 'a' && c <= 'z' && c != 'x') c = static_cast<char>(c - 'a' + 'A');
    for (const Glyph& g : kGlyphs)
        if (g.c == c) return &g;
    return nullptr;
}

// In font dots, shared by TextWidth and Text so that the measured and the drawn width agree.
constexpr float kAdvance = 6.f; // five dots and a gap
} // namespace

// Coverage may come in below 0 or above 1, as Line sends it, and is clamped here. With coverage
// 0.5 and an opaque colour, a channel going from 0.2 to 1 ends at 0.6. Alpha only grows towards 1,
// so an opaque pixel stays opaque.
void TexturePainter::Blend(int x, int y, const Color& c, float coverage) {
    const float a = Clamp01(coverage) * c.a;
    if (a <= 0.f) return;
    const Color under = t_.GetPixel(x, y);
    t_.SetPixel(x, y,
                {under.r + (c.r - under.r) * a, under.g + (c.g - under.g) * a, under.b + (c.b - under.b) * a,
                 under.a + (1.f - under.a) * a});
}

void TexturePainter::Fill(const Color& c) { t_.Fill(c); }

void TexturePainter::VerticalGradient(const Color& bottom, const Color& top) {
    for (int y = 0; y < t_.height(); ++y) {
        // Dividing by height - 1 makes the top row exactly `top`; a texture one row high would
        // divide by zero and takes `bottom` instead.
        const Color c = Color::Lerp(bottom, top, t_.height() > 1 ? static_cast<float>(y) / (t_.height() - 1) : 0.f);
        for (int x = 0; x < t_.width(); ++x) t_.SetPixel(x, y, c);
    }
}

// Expects the corners low to high. From x0 = 2.25 to x1 = 4.5, pixels 2, 3 and 4 are covered by
// 0.75, 1 and 0.5; the share in y is multiplied in.
void TexturePainter::Rect(float x0, float y0, float x1, float y1, const Color& c) {
    for (int y = static_cast<int>(std::floor(y0)); y < static_cast<int>(std::ceil(y1)); ++y)
        for (int x = static_cast<int>(std::floor(x0)); x < static_cast<int>(std::ceil(x1)); ++x) {
            // Partly covered edge pixels blend by how much of them is inside.
            const float cx = std::min(x1, x + 1.f) - std::max(x0, static_cast<float>(x));
            const float cy = std::min(y1, y + 1.f) - std::max(y0, static_cast<float>(y));
            Blend(x, y, c, cx * cy);
        }
}

// An inner radius of 0 switches off the inner rim, which would otherwise leave the centre pixel
// half covered.
void TexturePainter::Circle(float cx, float cy, float radius, const Color& c) { Ring(cx, cy, 0.f, radius, c); }

void TexturePainter::Ring(float cx, float cy, float inner, float outer, const Color& c, float from, float to) {
    const bool whole = to - from >= 360.f;
    for (int y = static_cast<int>(cy - outer - 1); y <= static_cast<int>(cy + outer + 1); ++y)
        for (int x = static_cast<int>(cx - outer - 1); x <= static_cast<int>(cx + outer + 1); ++x) {
            // Distance and angle are taken from the pixel's centre, hence the half.
            const float dx = x + 0.5f - cx, dy = y + 0.5f - cy;
            const float d = std::sqrt(dx * dx + dy * dy);
            // Each rim fades over one pixel: with an outer radius of 10, cover is 1 at distance
            // 9.5, 0.5 at 10 and 0 at 10.5.
            float cover = Clamp01(outer - d + 0.5f) * (inner > 0.f ? Clamp01(d - inner + 0.5f) : 1.f);
            if (cover <= 0.f) continue;
            if (!whole) {
                // atan2 gives -180 to 180, so the angle is shifted by whole turns into the 360
                // degrees starting at `from`. An arc may thus cross zero: from 135 to 405, a pixel
                // at 0 becomes 360 and is drawn, while one at 100 becomes 460 and is not.
                float a = std::atan2(dy, dx) * engine::Mathf::Rad2Deg;
                while (a < from) a += 360.f;
                while (a >= from + 360.f) a -= 360.f;
                if (a > to) continue;
            }
            Blend(x, y, c, cover);
        }
}

void TexturePainter::Line(float x0, float y0, float x1, float y1, float width, const Color& c) {
    const float half = width * 0.5f;
    const engine::Vector2 a{x0, y0}, b{x1, y1}, ab = b - a;
    // The floor avoids dividing by zero when both ends coincide; such a line comes out as a dot
    // `width` across.
    const float len2 = std::max(glm::dot(ab, ab), 1e-6f);
    for (int y = static_cast<int>(std::min(y0, y1) - half - 1); y <= static_cast<int>(std::max(y0, y1) + half + 1); ++y)
        for (int x = static_cast<int>(std::min(x0, x1) - half - 1); x <= static_cast<int>(std::max(x0, x1) + half + 1); ++x) {
            const engine::Vector2 p{x + 0.5f, y + 0.5f};
            // The nearest point of the segment to the pixel. Clamping to its ends gives the line
            // round caps that reach half the width past them.
            const float t = Clamp01(glm::dot(p - a, ab) / len2);
            const float d = glm::length(p - (a + ab * t));
            Blend(x, y, c, half - d + 0.5f);
        }
}

// Drops the gap after the last character: three characters with dots of 2 pixels are (3 * 6 - 1) *
// 2 = 34 wide. Characters without a glyph count too, as Text leaves room for them.
float TexturePainter::TextWidth(std::string_view text, float dot) {
    return text.empty() ? 0.f : (static_cast<float>(text.size()) * kAdvance - 1.f) * dot;
}

void TexturePainter::Text(std::string_view text, float cx, float cy, float dot, const Color& c) {
    float left = cx - TextWidth(text, dot) * 0.5f;
    // The glyphs are seven dots high, so the top is 3.5 dots above the centre, and rows are laid
    // downwards from it because y points up.
    const float top = cy + 3.5f * dot;
    for (char ch : text) {
        if (const Glyph* g = Find(ch))
            for (int row = 0; row < 7; ++row)
                for (int col = 0; col < 5; ++col)
                    if (g->rows[static_cast<size_t>(row)] & (0x10 >> col))
                        Rect(left + col * dot, top - (row + 1) * dot, left + (col + 1) * dot, top - row * dot, c);
        // Outside the glyph test, so an unknown character still takes up its cell.
        left += kAdvance * dot;
    }
}

} // namespace game
