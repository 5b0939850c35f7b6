#pragma once
#include <string_view>

#include "engine/GameObject.h"
#include "engine/tween/Tweening.h"
#include "engine/ui/RectTransform.h"
#include "uianim/TweenAnimation.h"
#include "uianim/Vector3Animation.h"

namespace Tern::TweenAnimation {

// An animation of one two-number field of the object's UI rectangle (an anchor,
// the anchored position, the size delta). A rectangle value is two numbers: z
// reads 0 and is ignored.
template <engine::Vector2 engine::ui::RectTransform::*Field>
class RectFieldAnimation : public Vector3Animation {
protected:
    const engine::Object* Bind(TweenAnimation& owner) override {
        rect_ = owner.GetComponent<engine::ui::RectTransform>();
        return rect_;
    }
    engine::Vector3 Current() const override { return Get(rect_); }
    void Apply(const engine::Vector3& value) override { Set(rect_, value); }
    engine::tween::Tween TweenTo(const engine::Vector3& end, float duration) override {
        auto* r = rect_;
        return engine::tween::To([r] { return Get(r); }, [r](const engine::Vector3& v) { Set(r, v); }, end, duration);
    }

private:
    static engine::Vector3 Get(const engine::ui::RectTransform* r) { return {(r->*Field).x, (r->*Field).y, 0.f}; }
    static void Set(engine::ui::RectTransform* r, const engine::Vector3& v) { r->*Field = {v.x, v.y}; }
    engine::ui::RectTransform* rect_ = nullptr;
};

} // namespace Tern::TweenAnimation
