#include "scenes/SkinTextures.h"

#include <cmath>
#include <memory>

#include "catalogue/ItemLook.h"
#include "engine/render/Texture2D.h"
#include "engine/render/Textures.h"

namespace game {

namespace {

using engine::Color;

constexpr int kSize = 64;

Color Shade(const Color& c, float k) { return {c.r * k, c.g * k, c.b * k, c.a}; }

// Where the pattern runs at (u, v) in 0..1, v up. Every face of a body part
// maps the whole picture, so each panel shows the pattern once.
bool PatternAt(const std::string& pattern, float u, float v) {
    if (pattern == "stripes") {
        const float d = u + v * 0.55f;
        return std::fabs(d - 0.55f) <= 0.09f || std::fabs(d - 0.85f) <= 0.09f;
    }
    if (pattern == "checker") return (static_cast<int>(u * 4.f) + static_cast<int>(v * 4.f)) % 2 == 0;
    if (pattern == "flames") {
        const float tongue = std::fabs(std::fmod(u, 0.25f) - 0.125f) / 0.125f; // 0 at a tip
        return v <= 0.7f - 0.45f * tongue - 0.12f * std::sin(u * 11.f);
    }
    if (pattern == "carbon") {
        const float a = std::fmod(u - v + 4.f, 0.125f), b = std::fmod(u + v + 4.f, 0.125f);
        return (a < 0.0625f) != (b < 0.0625f);
    }
    return false;
}

std::shared_ptr<engine::Texture2D> Paint(const ItemLook& look) {
    auto texture = std::make_shared<engine::Texture2D>(kSize, kSize, look.base);
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            const float u = (static_cast<float>(x) + 0.5f) / kSize, v = (static_cast<float>(y) + 0.5f) / kSize;
            // A soft edge to each face reads as shape on flat boxes.
            const float edge = std::min(std::min(u, 1.f - u), std::min(v, 1.f - v));
            const Color c = PatternAt(look.pattern, u, v) ? look.accent : look.base;
            texture->SetPixel(x, y, Shade(c, edge < 0.06f ? 0.82f : 1.f));
        }
    texture->Apply();
    return texture;
}

} // namespace

void SkinTextures::RegisterAll() {
    for (const auto& [path, look] : ItemLook::All(ItemType::Skin))
        if (!engine::Textures::Has(path)) engine::Textures::Register(path, [look = look] { return Paint(look); });
}

} // namespace game
