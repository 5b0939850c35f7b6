#pragma once
#include "engine/ui/Graphic.h"

namespace game {

// A rectangle of solid colour with round corners of a fixed radius, however
// wide or tall it is (a stretched rounded sprite would bulge): bands of plain
// colour and quarter circles of the atlas's circle at the corners.
class RoundedImage : public engine::ui::Graphic {
public:
    float radius = 24.f; // canvas units; at most half the shorter side

    void Populate(engine::ui::DrawContext& context) const override;
};

} // namespace game
