#include "engine/ui/Image.h"

#include <cmath>

#include "engine/Log.h"

namespace engine::ui {

void Image::SetSprite(std::string_view name) {
    const Sprite* found = SpriteAtlas::Default().Find(name);
    if (found) sprite = found;
}

void Image::Populate(DrawContext& context) const {
    const Rect uvFull = sprite ? sprite->uv : Rect(0.f, 0.f, 1.f, 1.f);
    const uint32_t texture = sprite ? kSpriteAtlasTexture : kWhiteTexture;
    const Color c = DrawColor(context.alpha);
    // A see-through image (a touch area, a faded flash) draws nothing; it still takes touches.
    if (c.a <= 0.f) return;
    if (type != Type::Filled) {
        AddQuad(context, context.rect, uvFull, texture, c, this);
        return;
    }
    if (fillMethod == FillMethod::Radial360) PopulateRadial(context, uvFull, texture, c);
    else PopulateLinear(context, uvFull, texture, c);
}

void Image::PopulateLinear(DrawContext& context, const Rect& uvFull, uint32_t texture, const Color& c) const {
    const float f = Mathf::Clamp01(fillAmount);
    if (f <= 0.f) return;
    Rect r = context.rect;
    Rect uv = uvFull;
    if (fillMethod == FillMethod::Horizontal) {
        float w = r.width * f, uw = uv.width * f;
        if (fillOrigin == Right) {
            r.x += r.width - w;
            uv.x += uv.width - uw;
        }
        r.width = w;
        uv.width = uw;
    } else {
        // uv rows run downwards: the bottom of the picture is uv.y + uv.height.
        float h = r.height * f, uh = uv.height * f;
        if (fillOrigin == Top) r.y += r.height - h;
        else uv.y += uv.height - uh;
        r.height = h;
        uv.height = uh;
    }
    AddQuad(context, r, uv, texture, c, this);
}

// The filled sector as a fan of triangles from the centre. Angles are taken in
// the rectangle's normalised square so a wide bar fills evenly at the corners.
void Image::PopulateRadial(DrawContext& context, const Rect& uvFull, uint32_t texture, const Color& c) const {
    const float f = Mathf::Clamp01(fillAmount);
    if (f <= 0.f) return;
    static constexpr float kStart[4] = {-90.f, 0.f, 90.f, 180.f}; // bottom, right, top, left
    const float start = kStart[std::clamp(fillOrigin, 0, 3)];
    const float sweep = f * 360.f * (fillClockwise ? -1.f : 1.f);

    // A point on the square's border at an angle, in [-1, 1]^2.
    auto border = [](float degrees) {
        float a = degrees * Mathf::Deg2Rad;
        Vector2 d(std::cos(a), std::sin(a));
        float t = 1.f / std::max(std::fabs(d.x), std::fabs(d.y));
        return d * t;
    };
    const Rect& r = context.rect;
    const Affine2& m = context.toScreen;
    auto toLocal = [&](Vector2 n) { return Vector2(r.x + (n.x + 1.f) * 0.5f * r.width, r.y + (n.y + 1.f) * 0.5f * r.height); };
    auto toUv = [&](Vector2 n) {
        return Vector2(uvFull.x + (n.x + 1.f) * 0.5f * uvFull.width, uvFull.y + (1.f - n.y) * 0.5f * uvFull.height);
    };
    auto emit = [&](Vector2 a, Vector2 b) {
        DrawQuad& q = context.out.quads.emplace_back();
        Vector2 centre(0.f, 0.f);
        q.corners = {m.Apply(toLocal(centre)), m.Apply(toLocal(a)), m.Apply(toLocal(b)), m.Apply(toLocal(b))};
        q.uvs = {toUv(centre), toUv(a), toUv(b), toUv(b)};
        q.color = c;
        q.texture = texture;
        q.clip = context.clip;
        q.source = this;
    };

    // Walk from the start angle to the end, stopping at every corner (45 + k * 90 degrees) crossed.
    const float end = start + sweep;
    const float dir = sweep < 0.f ? -1.f : 1.f;
    float angle = start;
    Vector2 previous = border(angle);
    while (dir * (end - angle) > 1e-4f) {
        float next = dir > 0.f ? std::floor((angle - 45.f) / 90.f + 1.f + 1e-5f) * 90.f + 45.f
                               : std::ceil((angle - 45.f) / 90.f - 1.f - 1e-5f) * 90.f + 45.f;
        if (dir * (next - end) > 0.f) next = end;
        Vector2 point = border(next);
        emit(previous, point);
        previous = point;
        angle = next;
    }
}

} // namespace engine::ui
