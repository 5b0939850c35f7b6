#pragma once
#include "uianim/RectFieldAnimation.h"

namespace Tern::TweenAnimation {

// Minimum anchor of the object's UI rectangle.
class AnchorMinAnimation final : public RectFieldAnimation<&engine::ui::RectTransform::anchorMin> {
protected:
    std::string_view KindName() const override { return "AnchorMin"; }
};

} // namespace Tern::TweenAnimation
