#include "catalogue/ItemLook.h"

#include <cmath>
#include <optional>
#include <unordered_map>

#include "common/RecordJson.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/render/Texture2D.h"

namespace game {

namespace {

using engine::Color;

constexpr int kSize = 64;

Color Shade(const Color& c, float k) { return {c.r * k, c.g * k, c.b * k, c.a}; }

// Where the pattern runs, for a texel at (u, v) in 0..1 (v up). Box faces map
// the whole picture, so every face of a hand or a fairing shows the pattern once.
bool PatternAt(const std::string& pattern, float u, float v) {
    if (pattern == "knuckles") return v >= 0.62f && v <= 0.86f;
    if (pattern == "cuff") return v <= 0.24f;
    if (pattern == "stripe") return std::fabs(u - 0.5f) <= 0.12f;
    if (pattern == "stripes") {
        const float d = u + v * 0.55f;
        return std::fabs(d - 0.55f) <= 0.09f || std::fabs(d - 0.85f) <= 0.09f;
    }
    if (pattern == "checker") return (static_cast<int>(u * 4.f) + static_cast<int>(v * 4.f)) % 2 == 0;
    if (pattern == "flames") {
        const float tongue = std::fabs(std::fmod(u, 0.25f) - 0.125f) / 0.125f;
        return v <= 0.7f - 0.45f * tongue - 0.12f * std::sin(u * 11.f);
    }
    if (pattern == "carbon") {
        const float a = std::fmod(u - v + 4.f, 0.125f), b = std::fmod(u + v + 4.f, 0.125f);
        return (a < 0.0625f) != (b < 0.0625f);
    }
    return false;
}

std::shared_ptr<engine::Texture2D> Paint(const ItemLook& look, const std::string& path) {
    auto texture = std::make_shared<engine::Texture2D>(kSize, kSize, look.base);
    texture->name = path;
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            const float u = (static_cast<float>(x) + 0.5f) / kSize, v = (static_cast<float>(y) + 0.5f) / kSize;
            // A soft fall-off toward the edges of each face reads as shape on flat boxes.
            const float edge = std::min(std::min(u, 1.f - u), std::min(v, 1.f - v));
            const float shade = edge < 0.06f ? 0.82f : 1.f;
            const Color c = PatternAt(look.pattern, u, v) ? look.accent : look.base;
            texture->SetPixel(x, y, Shade(c, shade));
        }
    texture->Apply();
    return texture;
}

struct Cache {
    std::unordered_map<std::string, std::optional<ItemLook>> looks;
    std::unordered_map<std::string, std::shared_ptr<engine::Texture2D>> textures;
};
Cache& TheCache() {
    static Cache cache;
    return cache;
}

} // namespace

const ItemLook* ItemLook::Find(const std::string& path) {
    if (path.empty()) return nullptr;
    auto& looks = TheCache().looks;
    if (auto it = looks.find(path); it != looks.end()) return it->second ? &*it->second : nullptr;
    std::optional<ItemLook> look;
    if (const nlohmann::json* json = engine::Resources::LoadJson(path)) look = record::FromJson<ItemLook>(*json, path);
    if (!look) engine::Debug::LogWarning("No picture for '" + path + "': the item shows plain.");
    const std::optional<ItemLook>& entry = looks.emplace(path, std::move(look)).first->second;
    return entry ? &*entry : nullptr;
}

std::shared_ptr<engine::Texture2D> ItemLook::Texture(const std::string& path) {
    auto& textures = TheCache().textures;
    if (auto it = textures.find(path); it != textures.end()) return it->second;
    const ItemLook* look = Find(path);
    std::shared_ptr<engine::Texture2D> texture = look ? Paint(*look, path) : nullptr;
    textures.emplace(path, texture);
    return texture;
}

std::string ItemLook::OverlaySprite(bool glove) const {
    if (pattern == "plain") return {};
    if (glove) return pattern == "knuckles" || pattern == "cuff" || pattern == "stripe" ? "glove_" + pattern : "";
    return pattern == "stripes" || pattern == "checker" || pattern == "flames" || pattern == "carbon" ? "skin_" + pattern
                                                                                                   : "";
}

} // namespace game
