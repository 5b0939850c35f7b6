/*
 * Shared base code for drawable widgets: it finds their canvas, works out the final colour and
 * appends textured rectangles to the draw list.
 */
#include "engine/ui/Graphic.h"

#include "engine/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

RectTransform* Graphic::rectTransform() const { return GetComponent<RectTransform>(); }

// Null when the object has no RectTransform.
Canvas* Graphic::canvas() const {
    RectTransform* rt = rectTransform();
    return rt ? rt->canvas() : nullptr;
}

// With color and tint alpha 0.5 and 1 and a group alpha of 0.5, the result is 0.25.
Color Graphic::DrawColor(float groupAlpha) const {
    return {color.r * tint.r, color.g * tint.g, color.b * tint.b, color.a * tint.a * groupAlpha};
}

// Corners are transformed one by one, so a rotated widget gives a rotated quad, while the clip is
// copied from the context unchanged.
void Graphic::AddQuad(DrawContext& context, const Rect& local, const Rect& uv, uint32_t texture, const Color& color,
                      const Graphic* source) {
    DrawQuad& q = context.out.quads.emplace_back();
    const Affine2& m = context.toScreen;
    q.corners = {m.Apply({local.xMin(), local.yMin()}), m.Apply({local.xMin(), local.yMax()}),
                 m.Apply({local.xMax(), local.yMax()}), m.Apply({local.xMax(), local.yMin()})};
    // uv.y is the top row: the bottom corners sample uv.y + uv.height.
    q.uvs = {Vector2(uv.x, uv.y + uv.height), Vector2(uv.x, uv.y), Vector2(uv.x + uv.width, uv.y),
             Vector2(uv.x + uv.width, uv.y + uv.height)};
    q.color = color;
    q.texture = texture;
    q.clip = context.clip;
    q.source = source;
}

} // namespace engine::ui
