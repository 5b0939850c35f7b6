#pragma once
#include <string>
#include <string_view>

#include "engine/Math.h"

namespace engine::ui {
class Image;
}

namespace Ombra_Library::NET {

// A house advert's picture as the UI draws it: a sprite of the shared atlas, its
// tint, and for a bike the picture of its wheels drawn over it untinted.
struct AdPicture {
    std::string sprite; // empty: no picture
    engine::Color tint = engine::Color::White();
    std::string overlay; // drawn over the sprite, untinted; empty: none
    float aspect = 1.f;  // width over height

    bool empty() const { return sprite.empty(); }
};

// The pictures the advert creatives name: "bike:Motor 5" (that bike, in its own
// colour), "shop" and "shop:gold", "paint", "daily", or any sprite of the atlas by name.
struct AdPictures {
    static AdPicture Of(std::string_view name);
    // Shows `picture` on `image` (hidden when it is empty), its overlay on `overlay`,
    // an image over it of the same size (hidden when the picture has none).
    static void Apply(engine::ui::Image& image, const AdPicture& picture, engine::ui::Image* overlay = nullptr);
    // As Apply, and the image made as wide as its picture at its present height.
    static void ApplyAtHeight(engine::ui::Image& image, const AdPicture& picture, engine::ui::Image* overlay = nullptr);
};

} // namespace Ombra_Library::NET
