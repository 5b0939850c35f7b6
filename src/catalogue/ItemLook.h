#pragma once
#include <map>
#include <memory>
#include <string>

#include "common/CatalogueKinds.h"
#include "engine/Math.h"

namespace engine {
class Texture2D;
}

namespace game {

// What the picture a glove or skin record names by its Skin path looks like
// ("Textures/Glove/Glove 2"): a pattern and two colours, authored by path in
// resources/Textures/Gloves.json ("gloves") and Skins.json ("skins"). The
// painters that make the pictures (scenes) and the garage's list tiles read
// the same look. Gloves wear their colours; a skin lies under the bike's paint,
// so its white keeps the paint and its accent shades it where the pattern runs.
struct ItemLook {
    // Gloves: "plain", "knuckles", "stripe", "split"; skins: "plain", "stripes",
    // "checker", "flames", "carbon". An unknown pattern paints plain.
    std::string pattern = "plain";
    engine::Color base = engine::Color::White();
    engine::Color accent{0.32f, 0.33f, 0.36f, 1.f};

    // Every look of a kind (Glove or Skin) by picture path, read once; empty for other kinds.
    static const std::map<std::string, ItemLook>& All(ItemType kind);
    // The look of `path`; null (logged once) when the kind's file has none.
    static const ItemLook* Find(ItemType kind, const std::string& path);
    // The atlas picture that draws the pattern over a glove or swatch icon; empty for plain.
    std::string OverlaySprite(ItemType kind) const;

    // The picture itself, as the scene builders have it painted (GloveTextures,
    // SkinTextures); null for an empty path or one nobody paints (logged).
    static std::shared_ptr<engine::Texture2D> Picture(const std::string& path);
};

} // namespace game
