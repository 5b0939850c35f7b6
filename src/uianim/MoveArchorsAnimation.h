#pragma once
#include "engine/GameObject.h"
#include "engine/tween/Tweening.h"
#include "engine/ui/RectTransform.h"
#include "uianim/TweenAnimation.h"
#include "uianim/Vector3Animation.h"

namespace Tern::TweenAnimation {

// Anchored position of the object's UI rectangle.
class MoveArchorsAnimation final : public Vector3Animation {
protected:
    std::string_view KindName() const override { return "MoveArchors"; }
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
    // A rectangle value is two numbers: z reads 0 and is ignored.
    static engine::Vector3 Get(const engine::ui::RectTransform* r) { return {r->anchoredPosition.x, r->anchoredPosition.y, 0.f}; }
    static void Set(engine::ui::RectTransform* r, const engine::Vector3& v) { r->anchoredPosition = {v.x, v.y}; }
    engine::ui::RectTransform* rect_ = nullptr;
};

} // namespace Tern::TweenAnimation
