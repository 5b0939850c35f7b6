#pragma once
#include "uianim/RectFieldAnimation.h"

namespace Tern::TweenAnimation {

// Maximum anchor of the object's UI rectangle.
class AnchorMaxAnimation final : public RectFieldAnimation<&engine::ui::RectTransform::anchorMax> {
protected:
    std::string_view KindName() const override { return "AnchorMax"; }
};

} // namespace Tern::TweenAnimation
