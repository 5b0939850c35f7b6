#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "engine/Math.h"
#include "engine/ui/Rect.h"

namespace engine::ui {

class Graphic;
class Text;

// Texture slots a quad samples. 0 is plain white (solid colour), 1 the
// procedural sprite atlas (SpriteAtlas, RGBA8), 2 the glyph atlas
// (text::GlyphAtlas, one 8-bit coverage channel: colour it with the quad colour).
inline constexpr uint32_t kWhiteTexture = 0;
inline constexpr uint32_t kSpriteAtlasTexture = 1;
inline constexpr uint32_t kGlyphAtlasTexture = 2;

// One textured quadrilateral in screen pixels (origin bottom-left, y up).
// Corners run bottom-left, top-left, top-right, bottom-right; a triangle
// repeats its last corner. UVs are normalised with (0, 0) at the first
// stored row of the atlas bitmap (the top-left of the image) and v growing
// downwards through the rows.
struct DrawQuad {
    std::array<Vector2, 4> corners{};
    std::array<Vector2, 4> uvs{};
    Color color; // final colour: tint and CanvasGroup alpha applied
    uint32_t texture = kWhiteTexture;
    Rect clip = Rect::Infinite();    // scissor in screen pixels (viewports, masks)
    const Graphic* source = nullptr; // the widget that produced it

    Rect bounds() const {
        float x0 = corners[0].x, y0 = corners[0].y, x1 = x0, y1 = y0;
        for (const Vector2& c : corners) {
            x0 = std::min(x0, c.x);
            y0 = std::min(y0, c.y);
            x1 = std::max(x1, c.x);
            y1 = std::max(y1, c.y);
        }
        return Rect::MinMax(x0, y0, x1, y1);
    }
};

// The glyph quads of one text, a contiguous range of DrawList::quads.
struct GlyphRun {
    const Text* source = nullptr;
    uint32_t firstQuad = 0;
    uint32_t quadCount = 0;
    Rect clip = Rect::Infinite();
};

// Everything the UI draws this frame, back to front: canvases by sortingOrder,
// then hierarchy order (parents before children, siblings in order).
// The renderer draws `quads` in order; `glyphRuns` only tells which of them are text.
struct DrawList {
    std::vector<DrawQuad> quads;
    std::vector<GlyphRun> glyphRuns;
    Vector2 screenSize{0.f, 0.f};
    // Bumped whenever the atlas bitmaps changed: re-upload when it differs from the last upload.
    uint64_t spriteAtlasVersion = 0;
    uint64_t glyphAtlasVersion = 0;

    // Keeps the storage so that a steady frame allocates nothing.
    void Clear() {
        quads.clear();
        glyphRuns.clear();
    }
};

} // namespace engine::ui
