#pragma once
#include "uianim/RectFieldAnimation.h"

namespace Tern::TweenAnimation {

// Size (size delta) of the object's UI rectangle.
class SizeDeltaAnimation final : public RectFieldAnimation<&engine::ui::RectTransform::sizeDelta> {
protected:
    std::string_view KindName() const override { return "SizeDelta"; }
};

} // namespace Tern::TweenAnimation
