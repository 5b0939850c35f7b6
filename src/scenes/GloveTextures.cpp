#include "scenes/GloveTextures.h"

#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/render/Textures.h"
#include "scenes/TexturePainter.h"

namespace game {

namespace {
using engine::Color;

constexpr int kSize = 64;

struct GloveLook {
    Color base{0.12f, 0.12f, 0.13f, 1.f};
    Color accent{0.32f, 0.33f, 0.36f, 1.f};
    std::string pattern = "plain";
};

Color ReadColor(const nlohmann::json& j, const char* key, Color fallback) {
    auto it = j.find(key);
    if (it == j.end() || !it->is_array() || it->size() < 3 || !(*it)[0].is_number() || !(*it)[1].is_number() ||
        !(*it)[2].is_number())
        return fallback;
    return {(*it)[0].get<float>(), (*it)[1].get<float>(), (*it)[2].get<float>(), 1.f};
}

Color Shade(const Color& c, float k) { return {c.r * k, c.g * k, c.b * k, 1.f}; }

// The picture is the glove seen from above: the cuff at the bottom, the
// fingertips at the top, the little finger's side on the right.
std::shared_ptr<engine::Texture2D> Paint(const GloveLook& look) {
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
    const nlohmann::json* data = engine::Resources::LoadJson("Textures/Gloves");
    if (!data || !data->is_object() || !data->contains("gloves") || !(*data)["gloves"].is_object()) {
        engine::Debug::LogWarning("Textures/Gloves is missing or malformed: the riders' hands go bare.");
        return;
    }
    for (const auto& [path, entry] : (*data)["gloves"].items()) {
        if (!entry.is_object()) continue;
        GloveLook look;
        look.base = ReadColor(entry, "base", look.base);
        look.accent = ReadColor(entry, "accent", look.accent);
        if (auto it = entry.find("pattern"); it != entry.end() && it->is_string()) look.pattern = it->get<std::string>();
        engine::Textures::Register(path, [look] { return Paint(look); });
    }
}

} // namespace game
