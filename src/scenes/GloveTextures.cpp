#include "scenes/GloveTextures.h"

#include <memory>
#include <string>

#include "catalogue/ItemLook.h"
#include "engine/render/Textures.h"
#include "scenes/TexturePainter.h"

namespace game {

namespace {
using engine::Color;

constexpr int kSize = 64;

Color Shade(const Color& c, float k) { return {c.r * k, c.g * k, c.b * k, 1.f}; }

// The picture is the glove seen from above: the cuff at the bottom, the
// fingertips at the top, the little finger's side on the right.
std::shared_ptr<engine::Texture2D> Paint(const ItemLook& look) {
    auto texture = std::make_shared<engine::Texture2D>(kSize, kSize, look.base);
    // The hands are always close: no smaller copies to blend between.
    texture->mipMaps = false;
    TexturePainter p(*texture);
    p.VerticalGradient(Shade(look.base, 0.78f), look.base);
    const Color seam = Shade(look.base, 0.55f);
    if (look.pattern == "knuckles") {
        p.Rect(4.f, 46.f, 60.f, 55.f, look.accent);
        for (float x = 17.f; x < 60.f; x += 13.f) p.Rect(x, 46.f, x + 1.5f, 55.f, Shade(look.accent, 0.65f));
    } else if (look.pattern == "stripe") {
        p.Rect(25.f, 4.f, 39.f, 60.f, look.accent);
    } else if (look.pattern == "split") {
        p.Rect(0.f, 52.f, 64.f, 64.f, look.accent);
        p.Rect(0.f, 0.f, 64.f, 14.f, look.accent);
    }
    // The gauntlet's strap and the seams across the back of the hand.
    p.Rect(0.f, 15.f, 64.f, 19.f, Shade(look.base, 0.45f));
    p.Rect(0.f, 42.f, 64.f, 43.5f, seam);
    p.Rect(0.f, 0.f, 64.f, 1.5f, seam);
    texture->Apply();
    return texture;
}
} // namespace

void GloveTextures::RegisterAll() {
    for (const auto& [path, look] : ItemLook::All(ItemType::Glove))
        engine::Textures::Register(path, [look = look] { return Paint(look); });
}

} // namespace game
