#pragma once
#include "engine/ui/Graphic.h"

namespace game {

// A rectangle that takes touches and draws nothing (a drag area, the gaps of a
// list): an invisible image would still be blended over the whole of its area.
class TouchArea : public engine::ui::Graphic {
public:
    void Populate(engine::ui::DrawContext& /*context*/) const override {}
};

} // namespace game
