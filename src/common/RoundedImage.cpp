#include "common/RoundedImage.h"

#include <algorithm>

#include "engine/ui/SpriteAtlas.h"

namespace game {

void RoundedImage::Populate(engine::ui::DrawContext& context) const {
    using engine::ui::Rect;
    const auto& atlas = engine::ui::SpriteAtlas::Default();
    const engine::ui::Sprite* circle = atlas.Find("circle");
    const engine::ui::Sprite* white = atlas.Find("white");
    const engine::Color c = DrawColor(context.alpha);
    const Rect& box = context.rect;
    if (!circle || !white) {
        AddQuad(context, box, Rect(0.f, 0.f, 1.f, 1.f), engine::ui::kWhiteTexture, c, this);
        return;
    }
    const float r = std::max(0.f, std::min({radius, box.width * 0.5f, box.height * 0.5f}));
    const uint32_t tex = engine::ui::kSpriteAtlasTexture;
    // The middle of the plain cell: however small a band is drawn, its filtered
    // samples never reach the neighbouring pictures of the atlas.
    const Rect solid(white->uv.x + white->uv.width * 0.4f, white->uv.y + white->uv.height * 0.4f, white->uv.width * 0.2f,
                     white->uv.height * 0.2f);
    // Bands: the middle column full height, the two side columns between the corners.
    AddQuad(context, Rect(box.x + r, box.y, box.width - 2.f * r, box.height), solid, tex, c, this);
    AddQuad(context, Rect(box.x, box.y + r, r, box.height - 2.f * r), solid, tex, c, this);
    AddQuad(context, Rect(box.xMax() - r, box.y + r, r, box.height - 2.f * r), solid, tex, c, this);
    if (r <= 0.f) return;
    // Corners: quarters of the circle (uv rows run downwards: the top of the picture is uv.y).
    const Rect& u = circle->uv;
    const float hw = u.width * 0.5f, hh = u.height * 0.5f;
    AddQuad(context, Rect(box.x, box.y, r, r), Rect(u.x, u.y + hh, hw, hh), tex, c, this);
    AddQuad(context, Rect(box.x, box.yMax() - r, r, r), Rect(u.x, u.y, hw, hh), tex, c, this);
    AddQuad(context, Rect(box.xMax() - r, box.yMax() - r, r, r), Rect(u.x + hw, u.y, hw, hh), tex, c, this);
    AddQuad(context, Rect(box.xMax() - r, box.y, r, r), Rect(u.x + hw, u.y + hh, hw, hh), tex, c, this);
}

} // namespace game
