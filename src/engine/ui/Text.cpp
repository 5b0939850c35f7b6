/*
 * Turns a string into textured quads for the draw list. Populate and layout() both go through
 * LayoutFor, which reruns text::LayoutText only when the text or the style, box included, differs
 * from the cached inputs. The style is rebuilt from the public fields on each query, so those
 * fields can be written directly with no dirty flag. preferredWidth keeps a second cache, because
 * its unwrapped measurement would otherwise keep evicting the drawn layout.
 */
#include "engine/ui/Text.h"

#include <cmath>

#include "engine/text/Font.h"
#include "engine/text/GlyphAtlas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SpriteAtlas.h"

namespace engine::ui {

namespace {

text::HorizontalAlignment Horizontal(TextAlignment a) {
    switch (a) {
    case TextAlignment::TopLeft:
    case TextAlignment::Left:
    case TextAlignment::BottomLeft: return text::HorizontalAlignment::Left;
    case TextAlignment::Top:
    case TextAlignment::Center:
    case TextAlignment::Bottom: return text::HorizontalAlignment::Center;
    default: return text::HorizontalAlignment::Right;
    }
}

text::VerticalAlignment Vertical(TextAlignment a) {
    switch (a) {
    case TextAlignment::TopLeft:
    case TextAlignment::Top:
    case TextAlignment::TopRight: return text::VerticalAlignment::Top;
    case TextAlignment::Left:
    case TextAlignment::Center:
    case TextAlignment::Right: return text::VerticalAlignment::Middle;
    default: return text::VerticalAlignment::Bottom;
    }
}

// Inline sprites sit on the baseline like a capital letter with a small descent.
constexpr float kSpriteDescent = 0.12f;

} // namespace

text::TextStyle Text::StyleFor(float boxWidth, float boxHeight) const {
    text::TextStyle s;
    s.fontSize = fontSize;
    s.horizontal = Horizontal(alignment);
    s.vertical = Vertical(alignment);
    s.wrap = enableWordWrapping;
    s.richText = richText;
    s.boxWidth = boxWidth;
    s.boxHeight = boxHeight;
    return s;
}

// Returns a reference to the one cached layout, so a later call with another box refills the
// object the caller is holding.
const text::TextLayoutResult& Text::LayoutFor(float boxWidth, float boxHeight) const {
    text::TextStyle style = StyleFor(boxWidth, boxHeight);
    // laidOut_ covers the first call, when an empty text would already match the empty cached
    // string.
    if (!laidOut_ || style != laidStyle_ || text != laidText_) {
        text::LayoutText(text, style, text::Font::Default(), layout_);
        laidText_.assign(text); // keeps its capacity: no allocation for same-length edits
        laidStyle_ = style;
        laidOut_ = true;
    }
    return layout_;
}

const text::TextLayoutResult& Text::layout() const {
    RectTransform* rt = rectTransform();
    Rect r = rt ? rt->rect() : Rect();
    return LayoutFor(r.width, r.height);
}

float Text::preferredWidth() const {
    text::TextStyle style = StyleFor(0.f, 0.f);
    // Wrapping, alignment and box are pinned to fixed values, so changing them does not force a
    // new measurement.
    style.wrap = false;
    style.horizontal = text::HorizontalAlignment::Left;
    style.vertical = text::VerticalAlignment::Top;
    if (!measured_ || style != measuredStyle_ || text != measuredText_) {
        measuredWidth_ = text::MeasureWidth(text, style, text::Font::Default());
        measuredText_.assign(text);
        measuredStyle_ = style;
        measured_ = true;
    }
    return measuredWidth_;
}

float Text::preferredHeight() const { return layout().preferredHeight; }

void Text::Populate(DrawContext& context) const {
    const text::TextLayoutResult& laid = LayoutFor(context.rect.width, context.rect.height);
    if (laid.glyphs.empty()) return;
    const Color base = DrawColor(context.alpha);
    // Box space has y up, so the top edge is yMax and glyph baselines are added to it.
    const Vector2 topLeft(context.rect.xMin(), context.rect.yMax());
    // Raster at the size the glyph really has on screen so it stays crisp.
    const float screenScale = std::max(glm::length(context.toScreen.axisY), 1e-4f);
    const SpriteAtlas& sprites = SpriteAtlas::Default();
    text::GlyphAtlas& glyphs = text::GlyphAtlas::Default();

    // Remembered so the run at the end covers just the quads this text appended; skipped glyphs
    // leave no gap in it.
    const uint32_t first = uint32_t(context.out.quads.size());
    for (const text::PlacedGlyph& g : laid.glyphs) {
        const float x = topLeft.x + g.penX + g.offsetX;
        const float baseline = topLeft.y + g.baseline;
        if (g.sprite >= 0) {
            const Sprite* s = nullptr;
            // A non-empty inlineSprites replaces the atlas's list entirely: with one name set,
            // sprite 1 draws nothing instead of falling back.
            if (size_t(g.sprite) < inlineSprites.size()) s = sprites.Find(inlineSprites[size_t(g.sprite)]);
            else if (inlineSprites.empty()) s = sprites.InlineSprite(g.sprite);
            if (!s) continue;
            // At size 50 the picture reaches 6 units below the baseline and 44 above it.
            Rect box(x, baseline - g.size * kSpriteDescent, g.size, g.size);
            // White keeps the picture's own colours; it only fades along with the text.
            AddQuad(context, box, s->uv, kSpriteAtlasTexture, Color(1.f, 1.f, 1.f, base.a), this);
            continue;
        }
        if (g.codepoint == U' ' || g.size <= 0.f) continue;
        // Size 36 at a screen scale of 1.5 is rastered at 54 pixels. The minimum of 1 keeps the
        // division for k below valid for tiny text.
        const int pixelSize = std::max(1, int(std::lround(g.size * screenScale)));
        const text::AtlasGlyph& a = glyphs.Get(g.codepoint, pixelSize);
        if (a.width == 0 || a.height == 0) continue;
        const float k = g.size / float(pixelSize); // local units per raster pixel
        // The atlas measures top upwards from the baseline in raster pixels. With top 40, height
        // 50 and k 0.5 the box runs from 5 units below the baseline to 20 above it.
        Rect box(x + float(a.left) * k, baseline + float(a.top - a.height) * k, float(a.width) * k, float(a.height) * k);
        // A tag replaces the colour, but its alpha is multiplied by the base alpha so tagged text
        // still fades with its group.
        Color c = g.tagged ? Color(g.tagColor.r, g.tagColor.g, g.tagColor.b, g.tagColor.a * base.a) : base;
        Rect uv(a.u0, a.v0, a.u1 - a.u0, a.v1 - a.v0);
        AddQuad(context, box, uv, kGlyphAtlasTexture, c, this);
        if (g.bold) { // no bold face is loaded: a second pass a little to the right thickens the strokes
            // The shift is at least one raster pixel: at size 12 and scale 1, 4% is 0.48 units, so
            // 1 is used.
            box.x += std::max(k, g.size * 0.04f);
            AddQuad(context, box, uv, kGlyphAtlasTexture, c, this);
        }
    }
    const uint32_t count = uint32_t(context.out.quads.size()) - first;
    if (count > 0) context.out.glyphRuns.push_back({this, first, count, context.clip});
}

} // namespace engine::ui
