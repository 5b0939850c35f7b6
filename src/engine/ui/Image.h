#pragma once
#include <string_view>

#include "engine/ui/Graphic.h"
#include "engine/ui/SpriteAtlas.h"

namespace engine::ui {

// A rectangle of solid colour or a sprite, optionally only partly filled.
class Image : public Graphic {
public:
    enum class Type { Simple, Sliced, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial360 };
    // fillOrigin values: Horizontal 0 = left, 1 = right; Vertical 0 = bottom,
    // 1 = top; Radial360 0 = bottom, 1 = right, 2 = top, 3 = left.
    enum OriginHorizontal { Left = 0, Right = 1 };
    enum OriginVertical { Bottom = 0, Top = 1 };
    enum Origin360 { Bottom360 = 0, Right360 = 1, Top360 = 2, Left360 = 3 };

    // nullptr draws a solid rectangle of `color`.
    const Sprite* sprite = nullptr;
    Type type = Type::Simple; // Sliced is drawn like Simple
    FillMethod fillMethod = FillMethod::Radial360;
    float fillAmount = 1.f; // 0..1, used when type is Filled
    int fillOrigin = 0;
    bool fillClockwise = true;

    // Looks the sprite up in the shared atlas by name; an unknown name logs and keeps a solid rectangle.
    void SetSprite(std::string_view name);

    void Populate(DrawContext& context) const override;

private:
    void PopulateLinear(DrawContext& context, const Rect& uvFull, uint32_t texture, const Color& c) const;
    void PopulateRadial(DrawContext& context, const Rect& uvFull, uint32_t texture, const Color& c) const;
};

} // namespace engine::ui
