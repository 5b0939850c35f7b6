#pragma once
#include <memory>
#include <string>

#include "common/RecordFields.h"
#include "engine/Math.h"

namespace engine {
class Texture2D;
}

namespace game {

// The picture a glove or skin record names by its Skin path ("Textures/Glove/Glove 2"),
// authored as resources/<path>.json: a pattern and two colours. Gloves are the
// colours themselves; a skin lies over the bike's paint, so its white keeps the
// paint and its accent darkens or lightens it where the pattern runs.
struct ItemLook {
    // Gloves: "plain", "knuckles", "cuff", "stripe"; skins: "plain", "stripes",
    // "checker", "flames", "carbon". An unknown pattern paints plain.
    std::string pattern = "plain";
    engine::Color base = engine::Color::White();
    engine::Color accent{0.25f, 0.25f, 0.28f, 1.f};

    static constexpr auto Fields() {
        return record::AuthoredFields(record::Field("pattern", &ItemLook::pattern),
                                      record::Field("base", &ItemLook::base),
                                      record::Field("accent", &ItemLook::accent));
    }

    // The look under `path`, read once; null (logged once) when there is none.
    static const ItemLook* Find(const std::string& path);
    // The look painted as a texture (made once per path); null when there is no look.
    static std::shared_ptr<engine::Texture2D> Texture(const std::string& path);
    // The atlas picture that draws the pattern over a glove or swatch icon; empty for plain.
    std::string OverlaySprite(bool glove) const;
};

} // namespace game
