#pragma once
#include <cstdint>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Math.h"
#include "engine/ui/Rect.h"

namespace engine::ui {

// A named picture in the sprite atlas.
struct Sprite {
    std::string name;
    Rect uv;           // normalised, (0, 0) = top-left of the atlas bitmap
    Vector2 pixelSize; // authored size in atlas pixels
    int index = 0;     // position in the atlas (stable)
};

// The UI's pictures, drawn from simple shapes into one RGBA8 bitmap (when first
// drawn, not when first named) so that no image files ship: white shapes (tinted by the Image
// colour) such as "circle", "ring", "rounded", "triangle", "arrow_right",
// "arrow_left", "arrow_up", "arrow_down", "star", "check", "cross", "pause",
// "play", "gear", "lock", "flag" (chequered), "trophy", "white" (a plain square),
// "rounded_outline" (the rim of "rounded"), "motorbike", "halo" (a dashed ring),
// the places "highway", "desert", "city", "winter", the traffic directions
// "oneway" and "twoway", the coloured currency icons "cash" and "diamond", the
// coloured scenery "tree", "pine", "cactus", "mountain", "house", the garage's
// "glove" (with the overlays "glove_knuckles", "glove_split", "glove_stripe"),
// "swatch" (with "skin_stripes", "skin_checker", "skin_flames", "skin_carbon"),
// the stat icons "gauge", "bolt", "steering", "brake" and the tools "wrench" and "brush".
// Inline text sprites: 0 "cash", 1 "diamond", 2 "star", 3 "lock".
// The house adverts' pictures: "adchoices"; "gift", "brush" and "calendar" drawn large;
// and, twice as wide as high, "bike" (tinted with a bike's colour) and "bike_wheels"
// (drawn over it untinted).
class SpriteAtlas {
public:
    // The shared atlas; built on first use and never changed afterwards.
    static const SpriteAtlas& Default();

    SpriteAtlas();

    // nullptr (and a logged warning, once per name) when there is no such sprite.
    const Sprite* Find(std::string_view name) const;
    const std::vector<Sprite>& sprites() const { return sprites_; }
    // The pictures inline text tags <sprite=N> draw when a text names none of its own.
    const Sprite* InlineSprite(int index) const;

    int width() const { return width_; }
    int height() const { return height_; }
    // width * height * 4 bytes, rows from the top; drawn on the first call.
    const std::vector<uint8_t>& pixels() const;
    uint64_t version() const { return 1; }

private:
    void Lay();
    void Draw() const;

    int width_ = 512;
    int height_ = 512;
    mutable std::once_flag drawn_;
    mutable std::vector<uint8_t> pixels_;
    struct PixelCell {
        int x, y, w, h; // in atlas pixels
    };

    std::vector<Sprite> sprites_;
    std::vector<PixelCell> cells_; // per sprite, in the same order
    std::vector<int> inlineSprites_;
};

} // namespace engine::ui
