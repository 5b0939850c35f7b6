#pragma once
#include "uianim/RectFieldAnimation.h"

namespace Tern::TweenAnimation {

// Anchored position of the object's UI rectangle.
class MoveArchorsAnimation final : public RectFieldAnimation<&engine::ui::RectTransform::anchoredPosition> {
protected:
    std::string_view KindName() const override { return "MoveArchors"; }
};

} // namespace Tern::TweenAnimation
